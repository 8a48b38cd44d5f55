#include "screens/battle/debuff/UIDebuffInstanceResultFail.h"

#include "ui/core/UIManager.h"

