#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/roles/RoleInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/TrialResultScreen.h"
#include "ui/core/ScreenRegistration.h"

struct TrialLevelConfig;

/// The result of a won trial battle: the win text of the battle and the strongest role of
/// the next battle's team with its main skill and equipment (after the last battle, the
/// last team's first role alone). Shown with [0] `const TrialLevelConfig*`, [1] `int` the
/// index of the battle won.
class UICombinationActivityTrialWin : public TrialResultScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTrialWin";
    static constexpr const char* Sound = "bg_Win";
    static constexpr int EvolutionText = 4000;
    static constexpr int StrengthenText = 510014;
    static constexpr int AwakenText = 510015;
    static constexpr int LevelText = 106;
    static constexpr int SecondsText = 206;
    static constexpr int Slots = 6;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One rune slot of the equipment panel.
    struct Slot {
        engine::Ref<engine::UiRect> recTrans_Lock;
        engine::Ref<engine::UiRect> recTrans_Unlock;
        engine::Ref<engine::UiRect> recTrans_Add;
        engine::Ref<engine::Image> image_Rune;
        engine::Ref<engine::Text> text_RuneLevel;
    };

    const TrialLevelConfig* config = nullptr;
    int curIdx = 0;
    /// The chosen preset role of the next battle; null after the last one.
    std::shared_ptr<RoleInfo> role;

    engine::Ref<engine::UiRect> recTrans_Model;
    engine::Ref<engine::Text> text_Win;
    engine::Ref<engine::UiRect> recTrans_Skill;
    engine::Ref<engine::Text> text_EvolutionKind;
    engine::Ref<engine::Text> text_EvolutionLevel;
    engine::Ref<engine::Image> image_EvolutionProgress;
    engine::Ref<engine::Image> image_SkillIcon;
    engine::Ref<engine::Text> text_SkillName;
    engine::Ref<engine::Text> text_SkillTime;
    engine::Ref<engine::Text> text_SkillDes;
    engine::Ref<engine::UiRect> recTrans_Equip;
    engine::Ref<engine::Text> text_EquipLevel;
    engine::Ref<engine::Image> image_EquipIcon;
    engine::Ref<engine::Text> text_EquipName;
    engine::Ref<engine::Text> text_EquipType;
    std::array<Slot, Slots> slots;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

private:
    void ShowModel(const RoleInfo* shown);
    void FillSkill(const RoleInfo& r);
    void FillEquipment(const RoleInfo& r);
};
