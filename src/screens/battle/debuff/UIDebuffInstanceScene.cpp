#include "screens/battle/debuff/UIDebuffInstanceScene.h"

#include "ui/core/UIManager.h"

