/*
 * Binds the widgets of a victory reward cell to their child paths.
 */
#include "screens/instances/expedition/ElementExpeditionInstanceWinBuff.h"

void ElementExpeditionInstanceWinBuff::FindMember() {
    engine::UiRect* root = Root();
    recTrans = root;
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    recTrans_Select = Child<engine::UiRect>("_Select");
    // The rect and the image below refer to the same child object.
    recTrans_AdventureBuffIcon = Child<engine::UiRect>("_AdventureBuffIcon");
    image_AdventureBuffIcon = Child<engine::Image>("_AdventureBuffIcon");
    text_AdventureBuffName = Child<engine::Text>("Text_AdventureBuffName");
    text_AdventureBuffDes = Child<engine::Text>("Text_AdventureBuffDes");
    // Nested under the description, so hiding that object hides the number too.
    text_AdventureBuffNum = Child<engine::Text>("Text_AdventureBuffDes/Text_AdventureBuffNum");
}
