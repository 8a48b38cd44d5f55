#pragma once
#include <string>

#include "battle/BattleTP.h"

/// Where a role's skill button sits in the battle screen of each battle mode.
class GuideSkillButton {
public:
    struct Target {
        std::string screen;
        std::string path;
    };
    static Target For(BattleTP mode, int site);
    /// The role's site in the current battle (-1 when it is not in it).
    static int SiteOf(int roleId);
};
