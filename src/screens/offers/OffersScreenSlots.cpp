#include "screens/offers/OffersScreenSlots.h"

#include "screens/offers/UIMonthlyCardPopup.h"
#include "ui/UIClassRegistry.h"

void OffersScreenSlots::Regist() { UIClassRegistry::Add<UIMonthlyCardPopup>("", "UIMonthlyCardPopup"); }
