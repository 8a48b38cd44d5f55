#pragma once
#include <string>

#include "screens/activities/TrialResultScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The result of a lost trial battle; its confirm button ends the chain.
class UICombinationActivityTrialFail : public TrialResultScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTrialFail";
    static constexpr const char* Sound = "bg_Lose";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
};
