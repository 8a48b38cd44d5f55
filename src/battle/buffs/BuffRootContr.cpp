#include "battle/buffs/BuffRootContr.h"

BuffActionContr* BuffRootContr::AddBuffAction(int, int, engine::Transform*, int) { return nullptr; }

bool BuffRootContr::RemoveBuffAction(int, bool) { return false; }

void BuffRootContr::RemoveBuffAction(BuffActionContr*) {}

void BuffRootContr::RecoveryDestroy() { isUsable_ = false; }
