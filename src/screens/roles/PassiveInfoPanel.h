#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

struct SkillPassiveConfig;

/// What the passive-skill info panels share: the nodes both templates have, a close
/// button that hides the panel, and the skill's name, cool-down and description.
class PassiveInfoPanel {
public:
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::UiRect> bg;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Text> text_CDDes;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_NameIcon;

    explicit PassiveInfoPanel(engine::UiRect* trans);
    PassiveInfoPanel(const PassiveInfoPanel&) = delete;
    PassiveInfoPanel& operator=(const PassiveInfoPanel&) = delete;
    /// Unhooks the close button, which may outlive the wrapper.
    ~PassiveInfoPanel();

    void Hide();

protected:
    /// The skill's texts as the role shows them at level index `level` (from 0).
    void ShowTexts(const SkillPassiveConfig& skill, int level, int roleId);
};
