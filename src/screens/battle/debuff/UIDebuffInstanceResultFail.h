#pragma once
#include <string>

#include "screens/battle/InstanceResultFail.h"
#include "ui/core/ScreenRegistration.h"

/// The defeat screen of a debuff battle: records nothing and leads back to the hub above
/// the main menu's tab bar, with the tab its button names.
class UIDebuffInstanceResultFail : public InstanceResultFail {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceResultFail";
    static constexpr const char* HubPathOf = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceMain";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* HubPath() const override { return HubPathOf; }
};
