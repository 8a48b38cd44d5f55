#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct CharacterSkillEvolutionConfig;
namespace engine {
class ParticleSystem;
}

/// The pop-up of one evolution level of a role's skill: what it brings, whether it is
/// reached, what stands in the way and what it costs; its button evolves the skill. Shown
/// with [0] `int` role, [1] `int` level k, [2] result `std::function<void(int)>`: 0 after an
/// evolution, -1 when the material is short. This form shows the level's attack gain.
class UISkillEvolutionInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_SkillEvolutionInfo";
    static constexpr int LevelLockText = 105;
    static constexpr int LaterLevelText = 510022;
    static constexpr int AttackGainText = 500249;
    static constexpr int NoGainText = 500258;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UISkillEvolutionInfo() override;

    int _id = -1;
    int _idx = -1;
    std::function<void(int)> _callBack;

    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Text> text_UnlockLevel;
    engine::Ref<engine::Button> button_Evolution;
    engine::Ref<engine::Image> image_Cost;
    engine::Ref<engine::Text> text_Cost;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::ParticleSystem> vfx_Unlock;
    engine::Ref<engine::Text> text_Desc;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnBtnEvolutionClicked();
    void OnClickClose();

protected:
    /// This pop-up's template path.
    virtual const char* OwnPath() const { return Path; }
    /// Binds what this form adds under "Root/Image_Bg".
    virtual void FindContent(engine::Transform* bg);
    /// Fills what this form adds, for the row of level k (null when missing).
    virtual void RefreshContent(const CharacterSkillEvolutionConfig* row);

private:
    std::int64_t closeDelay = 0;
};

/// The same pop-up for a level that brings a new skill: it previews that skill.
class UISkillEvolutionInfoNewSkill : public UISkillEvolutionInfo {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_SkillEvolutionInfoNewSkill";
    static constexpr int StatusTexts[] = {4000, 510014, 510015};
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    RoleScreenParts::MainSkillBlock skillInfo;
    engine::Ref<engine::UiRect> recTrans_Level;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::UiRect> recTrans_Status;
    engine::Ref<engine::Text> text_Status;

    /// The skill preview of level k (`RefreshMaxSkillData`).
    void RefreshMaxSkillData(const CharacterSkillEvolutionConfig* row);

protected:
    const char* OwnPath() const override { return Path; }
    void FindContent(engine::Transform* bg) override;
    void RefreshContent(const CharacterSkillEvolutionConfig* row) override;
};
