#pragma once
#include "config/TrapConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/TrapManager.h"
#include "screens/community/UIBuildGroupRankUp.h"

/// A trap of the trap rank-up pop-up's lists; the pop-up paints it.
class ElementBuild_TrapRankUp : public ElementBuildRankUpIcon<ElementBuild_TrapRankUp> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Trap/Element_Build_TrapRankUp";
    using ElementBuildRankUpIcon::ElementBuildRankUpIcon;
};

/// The trap building's rank-up pop-up: which traps its new level lets the player unlock,
/// and which it lets the player raise further.
class UIBuild_TrapRankUp : public UIBuildGroupRankUp<UIBuild_TrapRankUp> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Trap/Canvas_Build_TrapRankUp";
    static constexpr const char* NoNewNode = "Image_content/BG_Info1/LC_500219";
    static constexpr const char* NoUpNode = "Image_content/BG_Info2/LC_500220";
    using Cell = ElementBuild_TrapRankUp;

    static int Level() { return TrapManager::Instance().Level(); }
    template <class Fn>
    static void ForEachRow(Fn&& fn) {
        // Level 0 is the row that builds the trap.
        for (const Trap_LevelConfig* row : Trap_LevelConfig::ConfigList())
            fn(row->UnlockLevel, Trap_LevelConfig::TrapOf(row->ID), Trap_LevelConfig::LevelOf(row->ID) == 0);
    }
    static engine::Sprite* Icon(int trap) {
        const TrapConfig* row = TrapConfig::GetConfigByID(trap);
        return row ? IconSprites::Get(row->Icon) : nullptr;
    }
};
