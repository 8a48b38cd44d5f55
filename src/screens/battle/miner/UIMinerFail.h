/*
 * Gives the shared result screen the defeat sound and its own template path, under which
 * RegistSystem registers the class name it is handed.
 */
#pragma once
#include <string>

#include "screens/battle/miner/MinerResultScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The end of a run whose house fell.
class UIMinerFail : public MinerResultScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerFail";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* Sound() const override { return "bg_Lose"; }
};
