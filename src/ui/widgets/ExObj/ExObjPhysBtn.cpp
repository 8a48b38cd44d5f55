/*
 * Binds the root Button and the cost label directly below it.
 */
#include "ui/widgets/ExObj/ExObjPhysBtn.h"

void ExObjPhysBtn::FindMember() {
    button_self = Self<engine::Button>();
    text_StartLevelCost = Child<engine::Text>("Text_StartLevelCost");
}
