/*
 * Draws one buff entry on a toggle and passes that entry to the owner when the toggle is switched
 * on. The constructor looks up the child widgets by name and starts listening; `SetExCom` stores
 * the entry and callback before drawing, and `OnToggle` later hands over the stored entry. Widgets
 * used here are checked first, so a missing child is skipped.
 */
#include "screens/community/ExComPreWarBuff.h"

#include <algorithm>
#include <string>

#include "config/PreWarBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/items/IconSprites.h"
#include "data/community/WishTreeManager.h"
#include "framework/Formula.h"
#include "screens/community/BuffTexts.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

namespace {

constexpr int LevelText = 106;

}  // namespace

ExComPreWarBuff::ExComPreWarBuff(engine::UiRect* root) : recTrans(root) {
    toggle_self = root ? root->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    image_BG = Child<engine::Image>(root, "Image_BG");
    recTrans_Select = ExComParts::ChildRect(root, "_Select");
    image_Icon = Child<engine::Image>(root, "Image_Icon");
    text_Level = Child<engine::Text>(root, "Text_Level");
    text_WishName = Child<engine::Text>(root, "Text_WishName");
    text_WishDes = Child<engine::Text>(root, "Text_WishDes");
    if (toggle_self) toggle_self->onValueChanged().AddListener(this, &ExComPreWarBuff::OnToggle);
}

ExComPreWarBuff::~ExComPreWarBuff() {
    // The listener is bound to `this`, so it must go before the object does, or a later toggle
    // change would call into freed memory.
    if (toggle_self) toggle_self->onValueChanged().RemoveListener(this, &ExComPreWarBuff::OnToggle);
}

void ExComPreWarBuff::SetExCom(const DropBlock& drop, CallBack aCallBack, bool isOn) {
    dropBlock = drop;
    callBack = std::move(aCallBack);
    // Set without notifying, so drawing an entry as already on does not run `OnToggle` and the
    // callback stored just above.
    if (toggle_self) toggle_self->SetIsOnWithoutNotify(isOn);
    const PreWarBuffConfig* row = PreWarBuffConfig::GetConfigByID(drop.ID);
    const int level = WishTreeManager::Instance().BuffLevel(drop.ID);
    if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, drop.NUM));
    // With no row for the ID, the level text is already drawn while the icon, name and description
    // keep what they held.
    if (!row) return;
    if (image_Icon) IconSprites::SetByLang(image_Icon.get(), BuffTexts::LastSegment(row->Icon));
    if (text_WishName) text_WishName->SetText(Formula::GetLanguage(row->Name));
    if (text_WishDes) text_WishDes->SetText(BuffTexts::Describe(row->Des, row->BuffID, level, drop.ID, true));
}

void ExComPreWarBuff::OnToggle(bool on) {
    // Switching off reports nothing, and after `CloseExCom` the empty callback is skipped.
    if (on && callBack) callBack(dropBlock);
}
