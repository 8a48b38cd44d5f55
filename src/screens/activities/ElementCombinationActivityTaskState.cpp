/*
 * Binds the parts of a task row and leaves their content to a callback. When the list binds the
 * cell, UpdateInfo hands the row index and the cell itself to onRefresh, which fills in the texts,
 * states and button handlers. The daily variant adds its badge parts and reuses the same path.
 */
#include "screens/activities/ElementCombinationActivityTaskState.h"

#include "ui/widgets/ExComParts.h"

ElementCombinationActivityTaskState::~ElementCombinationActivityTaskState() {
    // The row's buttons outlive the cell in the pool; its handlers name the tab's tasks.
    if (button_Claim) button_Claim->onClick().RemoveAllListeners();
    if (button_Goto) button_Goto->onClick().RemoveAllListeners();
}

void ElementCombinationActivityTaskState::FindMember() {
    recTrans_CompleteBg = Child<engine::UiRect>("_CompleteBg");
    recTrans_ProgressBg = Child<engine::UiRect>("_ProgressBg");
    text_Task = Child<engine::Text>("Text_Task");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(linkedTrans(), "ExCom_ItemIcon");
    text_ItemNum = Child<engine::Text>("Text_ItemNum");
    text_ExpNum = Child<engine::Text>("Text_ExpNum");
    slider_Progress = Child<engine::Slider>("Slider_Progress");
    text_Progress = Child<engine::Text>("Slider_Progress/Text_Progress");
    recTrans_Complete = Child<engine::UiRect>("_Complete");
    // Claim and go-to buttons sit inside their state's container, so showing or hiding the
    // container carries the button with it.
    button_Claim = Child<engine::Button>("_Complete/Button_Claim");
    recTrans_Claimed = Child<engine::UiRect>("_Claimed");
    recTrans_UnFinish = Child<engine::UiRect>("_UnFinish");
    button_Goto = Child<engine::Button>("_UnFinish/Button_Goto");
}

void ElementCombinationActivityTaskState::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    // A daily row also arrives as the base type, so a callback that fills the badges has to cast
    // it down.
    if (row >= 0 && onRefresh) onRefresh(row, *this);
}

void ElementCombinationActivityDailyTaskState::FindMember() {
    // The base lookup must stay, or the shared parts would be left unbound in a daily row.
    ElementCombinationActivityTaskState::FindMember();
    recTrans_ItemTimes = Child<engine::UiRect>("_ItemTimes");
    text_ItemTimes = Child<engine::Text>("_ItemTimes/Text_ItemTimes");
    recTrans_ExpTimes = Child<engine::UiRect>("_ExpTimes");
    text_ExpTimes = Child<engine::Text>("_ExpTimes/Text_ExpTimes");
}
