/*
 * Looks up the parts of a card face once, by path under the given root, and fills in those that
 * depend on the drawn block. A part may be null, so the icon and count are tested before use.
 */
#include "screens/shop/ChoukaCardFace.h"

#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"

using ExComParts::Child;

ChoukaCardFace::ChoukaCardFace(engine::Transform* root)
    : image_QuideLight(Child<engine::Image>(root, "Content/Open/Image_QuideLight")),
      image_Quide(Child<engine::Image>(root, "Content/Open/Image_Quide")),
      image_FragIcon(Child<engine::Image>(root, "Content/Open/Image_FragIcon")),
      image_New(Child<engine::Image>(root, "Content/Open/Image_New")),
      text_Name(Child<engine::Text>(root, "Content/Open/Text_Name")),
      text_Num(Child<engine::Text>(root, "Content/Open/Num")),
      image_QuideLight2(Child<engine::Image>(root, "Content/Image_QuideLight2")) {}

// Leaves the name, the new mark and image_QuideLight2 untouched, so a caller reusing a face must
// set those itself or they keep the previous block's state.
void ChoukaCardFace::ShowBlock(const ItemConfigData& display, int count) const {
    RankVfx::Tint(image_Quide.get(), display.Color);
    RankVfx::Tint(image_QuideLight.get(), display.Color);
    if (image_FragIcon) ItemManager::Instance().SetItemIcon(display, image_FragIcon.get());
    if (text_Num) text_Num->SetText(Formula::FormatNumber(count));
}
