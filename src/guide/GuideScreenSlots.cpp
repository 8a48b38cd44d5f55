#include "guide/GuideScreenSlots.h"

#include "guide/UITutorialOpen.h"
#include "ui/UIClassRegistry.h"

void GuideScreenSlots::Regist() { UIClassRegistry::Add<UITutorialOpen>("", "UITutorialOpen"); }
