/*
 * Binds the widget's single reference, the Button on its own root.
 */
#include "ui/widgets/ExObj/ExObjComBtn01.h"

void ExObjComBtn01::FindMember() {
    button_self = Self<engine::Button>();
}
