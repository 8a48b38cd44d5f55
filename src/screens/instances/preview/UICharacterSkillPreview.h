#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct CharacterSkillPreviewConfig;

/// A role's big skill shown in a small demonstration battle that the pop-up installs,
/// casts and tears down over and over, drawn by the battle's camera into a picture; the
/// role's model stands frozen in its skill pose beside it. A role whose skill evolves
/// offers three stages to choose from. Main thread only.
class UICharacterSkillPreview : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_CharacterSkillPreview";
    /// Unscaled seconds from the show to the first demonstration.
    static constexpr float StartDelay = 0.5f;
    static constexpr std::array<int, 3> EvolutionLevels{1, 5, 9};
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }
    /// Shows the pop-up for `roleId`, which need not be owned.
    static void Show(int roleId);

    /// One evolution stage to choose.
    struct EvolutionEntry {
        engine::Ref<engine::UiRect> select;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Button> button;
        engine::Ref<CustomText::Text> name;
    };

    /// The rows of `mainRole` by the skill each stands for, in table order.
    std::vector<std::pair<int, const CharacterSkillPreviewConfig*>> configDic;
    int mainRole = -1;
    int curSkillId = -1;
    engine::RoutineHandle playCor;
    float OriginWidth = 0;

    engine::Ref<engine::UiRect> recTrans_CharPivot;
    engine::Ref<CustomText::Text> text_CharName;
    engine::Ref<engine::RawImage> rawimage_Battle;
    engine::Ref<engine::UiRect> recTrans_Evolution;
    std::array<EvolutionEntry, 3> evolution;
    engine::Ref<engine::UiRect> recTrans_NoEvolution;
    engine::Ref<engine::Image> image_NoEvolutionSkillIcon;
    engine::Ref<CustomText::Text> text_NoEvolutionSkillName;
    engine::Ref<engine::Button> button_Close;
    AnimationManager::Anims anims;

    using NuvoFramework::HotFix::BaseUI::Show;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Builds the row table for `roleId`; the same role keeps the table it has.
    void InitConfigs(int roleId);
    void Refresh();
    /// Restarts the demonstration with skill `skillId`; the running skill is ignored.
    void PlayRoleSkill(int skillId);
    /// Ends the demonstration battle and the loop; nothing when none runs.
    void StopPlay();
    void OnClickClose();
    /// The row that stands for `skillId`; null when none does.
    const CharacterSkillPreviewConfig* ConfigOf(int skillId) const;

private:
    void SetUIType();
    engine::Routine Play();
    /// Installs one demonstration battle of `row` and frames its band in the picture.
    void InstallBattle(const CharacterSkillPreviewConfig& row);
    void FreezeModel();
    void ShowSkill(engine::Image* icon, CustomText::Text* name, int skillId);

    std::int64_t startKey_ = 0;
};
