#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/roles/RoleInfo.h"
#include "engine/core/Ref.h"
#include "screens/battle/miner/ExComMinerSceneBuff.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/ScreenRegistration.h"

class ElementMinerChrListRole;

/// The buff choice of a mining run, opened over the paused battle when the run's
/// experience reaches a threshold: up to three offers from `MinerManager`, the first one
/// on; its close applies the offer switched on last and resumes the battle. Its close
/// tween runs on unscaled time, as the battle stands still until it ends. Main thread only.
class UIMinerSceneSelectedBuff : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerSceneSelectedBuff";
    static constexpr int WidgetCount = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The `MinerBuffConfig` id switched on last; 0 before the first show, -1 after a close.
    int selectDrop = 0;
    std::vector<int> offered;
    /// The run's roles by position type.
    std::vector<RoleInfo> roles;
    std::unique_ptr<ExObjComBtn01> exObj_Get;
    engine::Ref<RondixHorizontalRect> roleList;
    std::array<std::unique_ptr<ExComMinerSceneBuff>, WidgetCount> buffs;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnSelect(int buffId) { selectDrop = buffId; }
    void OnRefreshRoleItem(int index, ElementMinerChrListRole& cell);
    void OnClickGet();

private:
    /// The house's maximum HP: the running house's, else the battle's house data.
    static std::int64_t HouseMaxHp();
};
