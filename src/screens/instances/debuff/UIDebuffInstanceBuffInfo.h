#pragma once
#include <optional>
#include <string>

#include "data/progression/DebuffInstanceLevelData.h"
#include "screens/instances/debuff/DebuffBuffListScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The debuffs of one of today's levels, opened by the debuff battle's HUD with
/// [level id, opened in battle]; a battle stays paused while it is open. Kept open when
/// screens are closed without force.
class UIDebuffInstanceBuffInfo : public DebuffBuffListScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceBuffInfo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// A copy of the level listed; none when today's list lacks the id asked for.
    std::optional<DebuffInstanceLevelData> m_data;
    bool isInBattle = false;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

protected:
    UIFlag ListFlag() const override { return UIFlag::Fix; }
};
