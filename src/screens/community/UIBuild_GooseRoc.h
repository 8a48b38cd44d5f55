#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/community/GooseRocManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/community/BuildLevelupSection.h"
#include "ui/widgets/ExObj/ExObjBuildGooseProduce.h"
#include "ui/HotFix/BaseUI.h"

/// The goose roc's building screen: the goose laying, walking and brooding by the egg
/// state, the countdown to the next egg, the rewards of the level and its level-up.
/// Tapping the egg opens it.
class UIBuild_GooseRoc : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr int RewardCount = 3;
    static constexpr float EnterX = 900, RightX = 680, NestX = 0, LeftX = -680;
    static int RegistSystem(const std::string& className);

    ~UIBuild_GooseRoc() override;

    int curState = -1;
    std::int64_t curDownTime = -1;
    float walkTime = 2.5f;
    std::optional<BuildLevelupSection<GooseRocManager>> levelup;
    engine::Ref<engine::Slider> slider_EggDown;
    engine::Ref<engine::Text> text_DownTime;
    engine::Ref<engine::UiRect> recTrans_LC_500021;
    engine::Ref<engine::Text> text_TimesNum;
    engine::Ref<engine::Button> button_Dan;
    engine::Ref<engine::SkeletonPlayer> skeleton_Dan;
    engine::Ref<engine::UiRect> recTrans_EAni;
    engine::Ref<engine::SkeletonPlayer> skeleton_E;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExObjBuildGooseProduce>, RewardCount> exObj_BuildGooseProduce;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshPanel();
    /// The per-frame step: the countdown, then the state's drawing.
    void UpdateStep();
    void DrawState(int state);
    void OnClickDan();
    void OnClickReturn();

private:
    float WalkerX() const;
    void SetWalkerX(float x);
    /// Moves the walker to `x` in `seconds`, then runs `then`.
    void WalkTo(float x, float seconds, std::function<void()> then = nullptr);
    void StopWalker();
    void Play(const std::string& name, bool loop, std::function<void()> then = nullptr);
    void DrawEgg();
    void DrawWaiting();

    std::shared_ptr<engine::Tween> walkTween;
    engine::HandlerKey updateKey{};
    bool updating = false;
};
