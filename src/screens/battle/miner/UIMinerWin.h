#pragma once
#include <string>

#include "screens/battle/miner/MinerResultScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The end of a run that got through the stage's last wave.
class UIMinerWin : public MinerResultScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerWin";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* Sound() const override { return "bg_Win"; }
};
