/*
 * Takes the button from the linked root itself and the other widgets from child paths, which must
 * match the node names in the template; with no linked root the button is null.
 */
#include "screens/roles/ElementRune_Rank.h"

void ElementRune_Rank::FindMember() {
    engine::Transform* root = linkedTrans();
    button_Self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    recTrans_Select = Child<engine::UiRect>("Image_RuneRankBg/_RuneRankSelect");
    image_RuneRank = Child<engine::Image>("Image_RuneRankBg/Image_RuneRank");
    text_RuneRank = Child<engine::Text>("Image_RuneRankBg/Text_RuneRank");
    text_RuneRankDesc = Child<engine::Text>("Image_RuneRankBg/Text_RuneRankDesc");
    text_RuneRankNum = Child<engine::Text>("Image_RuneRankBg/Text_RuneRankNum");
}
