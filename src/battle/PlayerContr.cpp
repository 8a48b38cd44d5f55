#include "battle/PlayerContr.h"

void PlayerContr::OnImmediateGui() {
    if (originAttack == -1) originAttack = Attack();
    DrawAttackOverlay(originAttack, Attack());
}
