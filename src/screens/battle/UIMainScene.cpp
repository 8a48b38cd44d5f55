#include "screens/battle/UIMainScene.h"

#include "ui/core/UIManager.h"

