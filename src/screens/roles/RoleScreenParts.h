#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SkillDataCopy.h"
#include "ui/core/IBaseUI.h"
#include "ui/core/UIType.h"

/// What the role pop-ups share: their display settings, the top bar they hide, and the
/// main skill's block of the growth showcases.
namespace RoleScreenParts {

constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
constexpr int IntervalSuffixText = 206;

/// Pop-up layer, shown beside others, over the middle mask, at full frame rate.
void SetPopUpType(NuvoFramework::UI::Base::IBaseUI& ui, UIFlag flag);
/// The top currency bar: closed (kept, with its animation) or shown again without arguments.
void CloseHud();
void OpenHud();
/// The showcases' sound "Unlock", once, beside any other; a failure is logged under `path`.
void PlayShowcaseSound(const char* path);
/// The opening the two model showcases share. Without arguments the showcase at `path`
/// closes at once (kept, no animation) and false is returned. Otherwise the sound
/// "Unlock" plays, `back` is made pressable, the top bar closes and the model of role
/// `args[0]` replaces `model` on `anchor`, playing its skill pose and then idling.
bool OpenShowcase(const char* path, const NuvoFramework::UI::Base::ShowArgs& args, engine::Button* back,
                  engine::Transform* anchor, engine::Ref<engine::SceneObject>& model);
/// The role's attack at its level and, as "+" and a number, what the next level adds.
void ShowAttackGain(int roleId, engine::Text* attack, engine::Text* gain);
/// Puts the sprite named `name` of the atlases on `image`; a missing one leaves it.
void SetIcon(engine::Image* image, const std::string& name);

/// The main skill's icon, name, interval and description.
struct MainSkillBlock {
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Time;
    engine::Ref<engine::Text> text_Des;

    /// Binds "Image_Icon", "Text_Name", "Text_Time" and "Text_Des" under `root`.
    void Bind(engine::Transform* root);
    /// Shows the role's main skill at `star` from a copy taken into `copy`: the skill of
    /// `evolutionLevel`, or of the level reached for -1.
    void Fill(int roleId, int star, SkillDataCopy<BattleSkillData>& copy, int evolutionLevel = -1);
};

}  // namespace RoleScreenParts
