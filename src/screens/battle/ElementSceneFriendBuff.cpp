/*
 * Binds the cell to its root node's own image and button, both null without a root.
 */
#include "screens/battle/ElementSceneFriendBuff.h"

void ElementSceneFriendBuff::FindMember() {
    recTrans = Root();
    engine::SceneObject* root = recTrans ? recTrans->gameObject() : nullptr;
    image_self = root ? root->GetComponent<engine::Image>() : nullptr;
    button_self = root ? root->GetComponent<engine::Button>() : nullptr;
}
