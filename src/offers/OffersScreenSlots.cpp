/*
 * Registers the monthly card popup with the UI registry under "UIMonthlyCardPopup".
 */
#include "offers/OffersScreenSlots.h"

#include "offers/UIMonthlyCardPopup.h"
#include "ui/UIClassRegistry.h"

void OffersScreenSlots::Regist() { UIClassRegistry::Add<UIMonthlyCardPopup>("", "UIMonthlyCardPopup"); }
