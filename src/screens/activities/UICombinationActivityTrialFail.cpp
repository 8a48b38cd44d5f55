/*
 * Plays the screen's result sound when shown and ignores the arguments.
 */
#include "screens/activities/UICombinationActivityTrialFail.h"

#include "ui/core/UIManager.h"

void UICombinationActivityTrialFail::OnShow(const NuvoFramework::UI::Base::ShowArgs&) {
    PlayResultSound(Sound);
}
