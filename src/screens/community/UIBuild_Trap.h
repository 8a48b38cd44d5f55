#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/community/TrapManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/community/BuildLevelupSection.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The trap building's screen. The upgrade tab raises the building with wood (also gated
/// by the house level) and lists every trap with the coin price of its next level; the
/// battle tab shows the trap points and places owned traps on them.
class UIBuild_Trap : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Trap/Canvas_Build_Trap";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Toggle> toggle_Upgrade;
    engine::Ref<engine::Toggle> toggle_Battle;
    engine::Ref<engine::UiRect> recTrans_TrapUpgrad;
    std::optional<BuildLevelupSection<TrapManager>> levelupSection;
    engine::Ref<engine::Text> text_UpNeed;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::UiRect> recTrans_TrapBattle;
    engine::Ref<RondixRect> loop_TrapPointsList;
    engine::Ref<engine::ToggleGroup> pointsGroup;
    engine::Ref<RondixRect> loop_TrapList;
    engine::Ref<engine::Button> button_Return;
    /// Taken on the first show.
    TrapLocalData* trapData = nullptr;
    bool pointsFilled = false;
    bool trapsFilled = false;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshUpgrade(bool rebuild);
    void RefreshBattle();
    void OnClickLevelup();
    /// A placement cell has placed trap `aID`: both lists of the battle tab redraw.
    void OnClickToSelectTrap(int aID);
    void ClosePanel();
    void ExitUI();

private:
    void OnToggleUpgrade(bool on);
    void OnToggleBattle(bool on);
    static void FillOrRefresh(RondixRect* list, bool& filled, int count);
};
