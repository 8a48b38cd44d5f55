#pragma once
#include <string>

#include "screens/battle/InstanceResultFail.h"
#include "ui/core/ScreenRegistration.h"

/// The defeat screen of a character-fragment battle: records nothing and leads back to
/// the hub above the main menu's tab bar, with the tab its button names.
class UICharFragInstanceFail : public InstanceResultFail {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceFail";
    static constexpr const char* HubPathOf = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* HubPath() const override { return HubPathOf; }
};
