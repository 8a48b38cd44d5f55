#include "screens/activities/UICombinationActivityTrialFail.h"

#include "ui/core/UIManager.h"

int UICombinationActivityTrialFail::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UICombinationActivityTrialFail::OnShow(const NuvoFramework::UI::Base::ShowArgs&) {
    PlayResultSound(Sound);
}
