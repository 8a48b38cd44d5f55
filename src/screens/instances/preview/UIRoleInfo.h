#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

class BattleSkillData;

/// An owned role's main skill: the role's model playing its skill once and then idling,
/// with the skill's icon, name and description filled with the values of the role's star.
class UIRoleInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_RoleInfo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int roleID = 0;
    engine::Ref<engine::SceneObject> model;
    /// The pooled copy of the skill at the role's star, held from show to close.
    std::shared_ptr<BattleSkillData> maxSkillData;

    engine::Ref<engine::UiRect> recTrans_char;
    engine::Ref<engine::Image> image_SkillIcon;
    engine::Ref<CustomText::Text> text_Name;
    engine::Ref<CustomText::Text> text_Des;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    /// Argument 0: the role id. A role not owned shows its skill at star 0.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickExit();

private:
    void SetUIType();
    /// The skill's `Des` filled with the copy's values; the raw text, logged, when they do not fit.
    std::string Description(int des) const;
};
