/*
 * Shared steps for the role screens: opening a showcase with its sound and model, hiding the top
 * bar, and filling in attack and main-skill texts. OpenShowcase runs first and tells the caller
 * whether to go on; the fill functions then write to whichever widgets exist. Missing skill data
 * or a failed sound does not stop a screen from opening.
 */
#include "screens/roles/RoleScreenParts.h"

#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "screens/roles/SkillTexts.h"
#include "ui/LevelTexts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace RoleScreenParts {

namespace {
constexpr const char* ShowcaseSound = "Unlock";
}  // namespace

void SetPopUpType(IBaseUI& ui, UIFlag flag) {
    NuvoFramework::UI::Base::SetPopUpType(ui, UITransparentEnum::NoPenetratingMiddle, flag);
}

void CloseHud() { UIManager::Instance().Close(HudPath, false, true); }

void OpenHud() { UIManager::Instance().Show(HudPath); }

void PlayShowcaseSound(const char* path) {
    // The sound is only decoration: a GameException is logged with the screen's path and goes no
    // further, so the opening carries on.
    try {
        AudioManager::Instance()->PlaySE(ShowcaseSound, false, true, 1);
    } catch (const GameException& e) {
        Log::Error(std::string(path) + ": " + e.what(), LogColor::red);
    }
}

bool OpenShowcase(const char* path, const ShowArgs& args, engine::Button* back, engine::Transform* anchor,
                  engine::Ref<engine::SceneObject>& model) {
    // Leaves before anything is touched, so the top bar stays up and the caller's model is kept.
    if (args.empty()) {
        UIManager::Instance().Close(path, false, false);
        return false;
    }
    PlayShowcaseSound(path);
    if (back) back->SetInteractable(true);
    CloseHud();
    const int* role = ShowArg<int>(args, 0);
    // `model` is the caller's own reference. The old model is handed back before the reference is
    // overwritten, otherwise reopening would leave the earlier one on the stage.
    RoleModelStage::GiveBack(model);
    // A first argument that cannot be read as an int gives role 0.
    model = RoleModelStage::Place(anchor, role ? *role : 0);
    RoleModelStage::PlaySkillThenIdle(model.get());
    return true;
}

void ShowAttackGain(int roleId, engine::Text* attack, engine::Text* gain) {
    CharacterManager& roles = CharacterManager::Instance();
    const int level = roles.GetLevelByRoleID(roleId);
    const std::int64_t base = roles.CountAttack(roleId, level, -1);
    const std::int64_t next = roles.CountAttack(roleId, level + 1, -1);
    if (attack) attack->SetText(Formula::FormatNumber(static_cast<double>(base)));
    // The gain is the difference of the two whole attacks, taken before formatting: 100 now and
    // 112 at the next level gives 12 with a plus sign.
    if (gain) gain->SetText("+" + Formula::FormatNumber(static_cast<double>(next - base)));
}

void SetIcon(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (engine::Sprite* sprite = IconSprites::Get(name)) image->SetSprite(sprite);
}

void MainSkillBlock::Bind(engine::Transform* root) {
    image_Icon = ExComParts::Child<engine::Image>(root, "Image_Icon");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    text_Time = ExComParts::Child<engine::Text>(root, "Text_Time");
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
}

void MainSkillBlock::Fill(int roleId, int star, SkillDataCopy<BattleSkillData>& copy, int evolutionLevel) {
    const SkillBaseConfig* skill =
        SkillBaseConfig::GetConfigByID(CharacterManager::Instance().GetMainSkillId(roleId, evolutionLevel));
    // With no config for the main skill, the block keeps whatever it showed before.
    if (!skill) return;
    // May be null. The icon and name come from the config and are shown regardless, while the
    // interval is left as it was.
    const BattleSkillData* data = copy.Take(skill->ID, star, roleId);
    SetIcon(image_Icon.get(), skill->Icon);
    if (text_Name) text_Name->SetText(Formula::GetLanguage(skill->Name));
    if (text_Time && data)
        text_Time->SetText(SkillTexts::Interval(data->SkillSpceTime) + Formula::GetLanguage(IntervalSuffixText));
    if (!text_Des) return;
    if (!data) {
        // Without the skill's data there is nothing to fill the format with.
        Log::Error("策划检测文本配置 " + std::to_string(skill->Des), LogColor::red);
        // The raw text is shown with its placeholders unfilled, so the block is not left with
        // another skill's description.
        text_Des->SetText(Formula::GetLanguage(skill->Des));
        return;
    }
    text_Des->SetText(LevelTexts::Description(skill->Des, data->UpDesList));
}

}  // namespace RoleScreenParts
