/*
 * Binds the cell's parts by node name; the background and the icon each supply an image and a
 * button.
 */
#include "screens/battle/ElementSceneLootBuff.h"

void ElementSceneLootBuff::FindMember() {
    recTrans = Root();
    image_BG1 = Child<engine::Image>("Image_BG1");
    button_BG1 = Child<engine::Button>("Image_BG1");
    image_LootBuffIcon1 = Child<engine::Image>("Image_LootBuffIcon1");
    button_LootBuffIcon1 = Child<engine::Button>("Image_LootBuffIcon1");
    text_BuffLevel1 = Child<engine::Text>("Text_BuffLevel1");
}
