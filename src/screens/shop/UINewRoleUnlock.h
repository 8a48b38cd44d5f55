#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/RankVfx.h"
#include "ui/core/ScreenRegistration.h"

namespace engine {
class Animator;
class Outline;
}  // namespace engine

struct PlayerCharacterConfig;

/// The introduction of a role the player has just got: its model, quality, name, post
/// and description. Opened by recruiting, the award flow and the activity gachas.
/// Shown with: [0] `int` the role item (its `ItemConfig.Arg1` is the role), [1] optional
/// `Taker`. Leaving with a taker closes at once and hands the taker an action that
/// broadcasts `BattleMsg::RecruitNewRoleUIClose`; the opener runs it when it is ready.
class UINewRoleUnlock : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/RecruitNew/Canvas_NewRoleUnlock";
    static constexpr const char* AnimState = "NewRoleUnlock";
    static constexpr const char* Sound = "happy";
    static constexpr const char* LocateSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";
    static constexpr int LocateTextBase = 4100;
    using Continuation = std::function<void()>;
    using Taker = std::function<void(Continuation)>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    Taker taker;
    RankVfx rankVfx;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> modelBg;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::UiRect> recTrans_RankVfxParent;
    engine::Ref<engine::Image> image_QualityBG;
    engine::Ref<engine::UiRect> recTrans_ModelParent;
    engine::Ref<engine::UiRect> recTrans_ModelBgParent;
    engine::Ref<engine::Image> image_LocalTP;
    engine::Ref<engine::Text> text_LocalTP;
    engine::Ref<engine::Text> text_Quality;
    engine::Ref<engine::Outline> outline_Quality;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::SceneObject> obj_ShenHuaVfx;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();

private:
    void SetUIType();
    void ShowRole(const PlayerCharacterConfig& role);
    void ShowModel(int roleId);
    /// The model's "Ani" plays "skill" once, then loops "idle"; the backdrop copy stands
    /// frozen (time scale 0 on all its skeletons).
    void StartModelSkeletons();
    void ClearModels();
};
