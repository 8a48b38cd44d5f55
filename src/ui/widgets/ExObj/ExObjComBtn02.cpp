/*
 * Fetches the one part this widget needs, its root's Button.
 */
#include "ui/widgets/ExObj/ExObjComBtn02.h"

void ExObjComBtn02::FindMember() {
    button_self = Self<engine::Button>();
}
