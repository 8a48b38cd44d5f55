#include "screens/battle/charfrag/UICharFragInstanceFail.h"

#include "ui/core/UIManager.h"

