#include "screens/battle/charfrag/UICharFragInstanceScene.h"

#include "ui/core/UIManager.h"

