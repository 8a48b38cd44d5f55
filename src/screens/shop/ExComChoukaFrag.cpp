/*
 * Fills one result cell of a card draw from a drawn block. The constructor saves the template's
 * icon material, and SetExCom puts it back or clears it depending on the role behind a fragment.
 */
#include "screens/shop/ExComChoukaFrag.h"

#include <utility>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/items/ItemConfigData.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

namespace {
constexpr int FragmentType = 1;
constexpr int CommonQuality = 1;
}  // namespace

ExComChoukaFrag::ExComChoukaFrag(engine::UiRect* trans)
    : ChoukaCardFace(trans), recTrans(trans), image_Bg(Child<engine::Image>(trans, "Content/Open/Image_Bg")) {
    // Must be read before the first SetExCom, which may replace the icon's material with none.
    if (image_FragIcon) rareMaterial = image_FragIcon->material();
}

std::unique_ptr<ExComChoukaFrag> ExComChoukaFrag::CreateInstance() {
    return ExComParts::Create<ExComChoukaFrag>();
}

void ExComChoukaFrag::SetExCom(const DropBlock& block, bool isNew, Callback cb) {
    callBack = std::move(cb);
    const ItemConfigData display(block.ID);
    ShowBlock(display, block.NUM);
    const bool fragment = display.Type == FragmentType;
    if (image_New) image_New->SetEnabled(isNew && fragment);
    const ItemConfig* item = ItemConfig::GetConfigByID(block.ID);
    // Arg1 is read as a role ID only for fragments; other items keep role null and show their own
    // name.
    const PlayerCharacterConfig* role = fragment && item ? PlayerCharacterConfig::GetConfigByID(item->Arg1) : nullptr;
    // Quality 1 gets no material, quality 2 and up the saved one. It is set either way, so a
    // reused cell does not keep the look of its last block.
    engine::Material* material = role && role->Quality > CommonQuality ? rareMaterial.get() : nullptr;
    if (image_FragIcon) image_FragIcon->SetMaterial(material);
    if (image_Quide) image_Quide->SetMaterial(material);
    if (text_Name) text_Name->SetText(Formula::GetLanguage(role ? role->Name : display.Name));
    if (image_QuideLight) image_QuideLight->SetEnabled(role != nullptr);
}

void ExComChoukaFrag::CloseExCom() {
    callBack = nullptr;
}
