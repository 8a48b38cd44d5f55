/*
 * Binds the spare-role row's members to the nodes of its template by path.
 */
#include "screens/instances/ElementCharFragInstanceOffLineRole.h"

void ElementCharFragInstanceOffLineRole::FindMember() {
    engine::Transform* root = linkedTrans();
    // The button sits on the cell's own root, not on a child, so a cell without a linked root gets
    // null here.
    button = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    img_RankW = Child<engine::Image>("Img_RankW");
    text_Power = Child<engine::Text>("Img_RankW/Text_Power");
    select = Child<engine::UiRect>("Img_RankW/_Select");
    img_RankL = Child<engine::Image>("Img_RankW/Img_RankL");
    img_IconRole = Child<engine::Image>("Img_RankW/Img_RankL/Img_IconRole");
    text_Type = Child<engine::Text>("Img_RankW/Text_Type");
    img_Type = Child<engine::Image>("Img_RankW/Text_Type/Img_Type");
    img_IconOnline = Child<engine::Image>("Img_RankW/Img_IconOnline");
}
