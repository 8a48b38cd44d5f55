#pragma once
#include <string>

#include "data/progression/CharFragInstanceLevel.h"
#include "screens/battle/InstanceResultSuccess.h"
#include "ui/core/ScreenRegistration.h"

/// The victory screen of a character-fragment battle. Showing it records the clear and
/// credits the chosen fragment with the line-up's role models beside it; Sure flies the
/// reward to the top bar and goes back to the hub. Reads the won battle from the battle
/// manager. Main thread only.
class UICharFragInstanceSuccess : public InstanceResultSuccess {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSuccess";
    static constexpr const char* HubPathOf = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The level won; null when the list no longer holds it.
    CharFragInstanceLevel* level = nullptr;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void AddResouce();

protected:
    const char* HubPath() const override { return HubPathOf; }
};
