/*
 * Paints a stage's cell and passes its presses on to the owner. OnInit resets the toggle and joins
 * the group, UpdateInfo paints the row and attaches the listener last, and from then on
 * OnClickToSelectLevel writes the selection back. The owner's selected index is the truth; the
 * toggle's state and the cell's size follow it.
 */
#include "screens/battle/ElementLevelSelectItem.h"

#include <string>

#include "config/StageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "ui/widgets/ExComParts.h"

ElementLevelSelectItem::~ElementLevelSelectItem() {
    if (toggle_self) toggle_self->onValueChanged().RemoveAllListeners();
}

void ElementLevelSelectItem::FindMember() {
    recTrans = Root();
    toggle_self = recTrans ? recTrans->gameObject()->GetComponent<engine::Toggle>() : nullptr;
    recTrans_Completed = Child<engine::UiRect>("_Completed");
    recTrans_Boss = Child<engine::UiRect>("_Boss");
    text_Level = Child<engine::Text>("Level");
}

void ElementLevelSelectItem::OnInit() {
    if (!toggle_self) return;
    // A pooled instance may still be on or carry an old listener, so both are cleared before it
    // joins the group.
    toggle_self->onValueChanged().RemoveAllListeners();
    toggle_self->SetIsOn(false);
    toggle_self->SetGroup(toggleGroup.get());
}

void ElementLevelSelectItem::UpdateInfo(MsgArgs*) {
    // Without its listener the toggle's new state below is not taken for a press.
    if (toggle_self) toggle_self->onValueChanged().RemoveAllListeners();
    const bool selected = levelChildui && levelChildui->CurSelectedIndex() == index;
    if (toggle_self) toggle_self->SetIsOn(selected);
    SetSize(selected ? SelectedSize : NormalSize);

    const MainLevelManager& levels = MainLevelManager::Instance();
    // Without a stage both marks are hidden, though the number is still shown.
    const StageConfig* stage = levelChildui ? levels.GetChapterIndexConfig(levelChildui->SelectedChapter(), index) : nullptr;
    ExComParts::Show(recTrans_Boss, stage && stage->IsBossLevel == 1);
    ExComParts::Show(recTrans_Completed, stage && levels.IsLevelComplete(stage->ID));
    // Rows count from zero: row 0 shows "1".
    if (text_Level) text_Level->SetText(std::to_string(index + 1));

    if (toggle_self) toggle_self->onValueChanged().AddListener(this, &ElementLevelSelectItem::OnClickToSelectLevel);
}

void ElementLevelSelectItem::OnClickToSelectLevel(bool isOn) {
    // Turning off only shrinks the cell; the owner's selection is left for the cell turned on to
    // replace.
    if (!isOn) {
        SetSize(NormalSize);
        return;
    }
    // Written before the callback, which can then already read the new selection.
    if (levelChildui) levelChildui->SetCurSelectedIndex(index);
    if (sClick_Callback) sClick_Callback(index);
    // An owner may keep its selection on another row; the cell then stays small.
    SetSize(!levelChildui || levelChildui->CurSelectedIndex() == index ? SelectedSize : NormalSize);
}

void ElementLevelSelectItem::SetSize(float side) {
    if (recTrans) recTrans->SetSizeOffset({side, side});
}
