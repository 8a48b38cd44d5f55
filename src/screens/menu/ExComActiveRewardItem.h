#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/tasks/TaskData.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"

struct DaliyTaskActiveConfig;

/// One activeness chest of the daily task screen: its reward, its threshold and whether
/// it is claimed, below its threshold or waiting for its claim. The claim pays the reward
/// and marks the chest in one step.
class ExComActiveRewardItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DaliyTask/ExCom_ActiveRewardItem";
    static constexpr int RewardIcons = 2;

    int idx = -1;
    DaliyActiveTaskData data;
    const DaliyTaskActiveConfig* activeConfig = nullptr;
    int id = -1;
    /// Kept for the caller; the chest never runs it.
    std::function<void()> callBack;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<engine::CanvasGroup> canvasGroup_Content;
    engine::Ref<engine::Image> image_AchiveBg;
    engine::Ref<engine::Image> image_NoBg;
    engine::Ref<engine::Image> image_CurBg;
    engine::Ref<engine::UiRect> recTrans_Reward1;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon1;
    engine::Ref<engine::Text> text_Num1;
    engine::Ref<engine::UiRect> recTrans_Reward2;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon2[RewardIcons];
    engine::Ref<engine::Text> text_Num2[RewardIcons];
    engine::Ref<engine::Text> text_ActiveNum;
    std::vector<engine::Ref<engine::TweenAnimation>> canGetTweens;

    explicit ExComActiveRewardItem(engine::UiRect* trans);
    ExComActiveRewardItem(const ExComActiveRewardItem&) = delete;
    ExComActiveRewardItem& operator=(const ExComActiveRewardItem&) = delete;
    /// The button may outlive the widget: it forgets the claim.
    ~ExComActiveRewardItem();

    /// Binds chest `aIdx` of today's list; the reward is laid out again only when the
    /// chest number changes.
    void SetExCom(int aIdx, std::function<void()> aCallBack = nullptr);
    void Refresh();
    void CloseExCom();
    void OnClick();
    /// The activeness the chest opens at; 0 before it is bound.
    int Threshold() const;

private:
    void LayOutReward();
};
