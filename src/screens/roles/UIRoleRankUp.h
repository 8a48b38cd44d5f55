#pragma once
#include <memory>
#include <string>

#include "screens/roles/ExComStar.h"
#include "screens/roles/RoleShowcaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct PlayerCharacterConfig;

/// The showcase of a star just gained: the role's model, its new star row, its main
/// skill and the attack the next level adds. Opened by the role manager with
/// [0] `int` role, [1] `std::function<void()>` follow-up or none; the follow-up runs
/// once when the showcase closes. The top bar is hidden while it is open.
class UIRoleRankUp : public RoleGrowthShowcaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleRankUp";
    static constexpr const char* TitleSprite = "jingjiechengg";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const PlayerCharacterConfig* config = nullptr;
    std::unique_ptr<ExComStar> exCom_Star;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
};
