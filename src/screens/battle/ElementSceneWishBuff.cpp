/*
 * Binds the cell's root and its two images by node name.
 */
#include "screens/battle/ElementSceneWishBuff.h"

void ElementSceneWishBuff::FindMember() {
    recTrans = Root();
    img_BG = Child<engine::Image>("Img_BG");
    img_WishIcon = Child<engine::Image>("Img_WishIcon");
}
