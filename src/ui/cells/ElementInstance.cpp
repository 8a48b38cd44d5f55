/*
 * Binds the row's parts by path and leaves its content to the screen's callback; a part missing
 * from the template stays null.
 */
#include "ui/cells/ElementInstance.h"

void ElementInstance::FindMember() {
    recTrans = Root();
    engine::SceneObject* root = recTrans ? recTrans->gameObject() : nullptr;
    image_self = root ? root->GetComponent<engine::Image>() : nullptr;
    button_self = root ? root->GetComponent<engine::Button>() : nullptr;
    text_Name = Child<engine::Text>("Text_Name");
    recTrans_Locked = Child<engine::UiRect>("_Locked");
    text_Unlock = Child<engine::Text>("_Locked/Text_Unlock");
    recTrans_red = Child<engine::UiRect>("_red");
    button_Info = Child<engine::Button>("Button_Info");
}

void ElementInstance::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    // A refresh without a row gives -1 and is dropped, as is one that comes before the callback is
    // set.
    if (row >= 0 && onRefresh) onRefresh(row, *this);
}
