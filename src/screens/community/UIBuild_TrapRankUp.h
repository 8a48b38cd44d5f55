#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/ElementCell.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/RondixHorizontalRect.h"

/// A trap of the trap rank-up pop-up's lists; the pop-up paints it.
class ElementBuild_TrapRankUp : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Trap/Element_Build_TrapRankUp";

    engine::Ref<engine::Image> image_self;
    engine::Ref<engine::Button> button_self;

    ElementBuild_TrapRankUp() = default;
    explicit ElementBuild_TrapRankUp(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementBuild_TrapRankUp> CreateInstance() { return Spawn<ElementBuild_TrapRankUp>(); }
    void FindMember() override;
};

/// The trap building's rank-up pop-up: which traps its new level lets the player unlock,
/// and which it lets the player raise further. Opened with no arguments by the community
/// when the building rises.
class UIBuild_TrapRankUp : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Trap/Canvas_Build_TrapRankUp";
    using LevelTable = std::map<int, std::vector<int>>;
    static int RegistSystem(const std::string& className);

    /// Building level to the traps it lets unlock, and to those it lets raise; built once
    /// per run, at the first show, from the rows at or above the building's level then.
    static LevelTable& LevelToUnlockIDS();
    static LevelTable& LevelToUpIDS();

    std::vector<int> unlockList;
    std::vector<int> upList;
    engine::Ref<engine::Image> image_NameGrade;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_NoUnlock;
    engine::Ref<RondixHorizontalRect> loop_New;
    engine::Ref<engine::UiRect> recTrans_NoLevelUp;
    engine::Ref<RondixHorizontalRect> loop_LevelUp;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn();

private:
    static void BuildTables();
    static void ShowList(RondixRect* list, const engine::Ref<engine::UiRect>& empty, const LevelTable& table, int level,
                         std::vector<int>& shown);
    static void BindList(RondixRect* list, const std::vector<int>* shown);
};
