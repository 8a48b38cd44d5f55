#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/SkillDataCopy.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct CharacterActionConfig;
struct PlayerCharacterConfig;

/// The star-up skill showcase: the role's main skill and its normal attack at the
/// current star, with the attack its levels have added. Shown with [0] `int` role; it
/// holds its two skill-data copies until it closes.
class UIRoleLevelChildStarup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleLevelChildStarup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int roleID = 0;
    const PlayerCharacterConfig* config = nullptr;
    const CharacterActionConfig* actionConfig = nullptr;
    int curLevel = 0;
    int curStar = 0;
    SkillDataCopy<BattleSkillData> mainSkillData;
    SkillDataCopy<BattleSkillData> norSkillData;

    RoleScreenParts::MainSkillBlock skillInfo;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AddAttack;
    engine::Ref<engine::Text> text_AttackTime;
    engine::Ref<engine::Button> button_Return;

    /// The attack the levels add: (level coefficient + star coefficient x star) x
    /// (level - 1), to the nearest integer with halves to even.
    static int AttackGain(float levelAdd, float starAdd, int star, int level);

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
};
