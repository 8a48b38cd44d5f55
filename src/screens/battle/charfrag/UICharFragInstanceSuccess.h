#pragma once
#include <cstdint>
#include <string>

#include "data/ItemManager.h"
#include "data/progression/CharFragInstanceLevel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/RondixVerticalRect.h"

class ElementResultSuccessReward;

/// The victory screen of a character-fragment battle. Showing it records the clear and
/// credits the chosen fragment with the line-up's role models beside it; Sure flies the
/// reward to the top bar and goes back to the hub. Reads the won battle from the battle
/// manager. Main thread only.
class UICharFragInstanceSuccess : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSuccess";
    static int RegistSystem(const std::string& className);

    /// The level won; null when the list no longer holds it.
    CharFragInstanceLevel* level = nullptr;
    ItemManager::ItemCountDic rewardDict;
    /// 1 + the reward flights that started.
    int FlyNum = 1;

    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::UiRect> recTrans_PlayerPrefab;
    engine::Ref<engine::Image> image_win_title;
    engine::Ref<engine::Text> text_ExtraCoin;
    engine::Ref<engine::UiRect> recTrans_Image_jiangli;
    engine::Ref<engine::Image> image_jianglititle;
    engine::Ref<RondixVerticalRect> loop_RewardList;
    engine::Ref<engine::Button> button_Sure;

    ~UICharFragInstanceSuccess() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void AddResouce();
    void OnRefreshReward(ElementResultSuccessReward* cell, int index);
    void OnClickSure();
    void Fly();
    void OnClickExit();

private:
    void CancelExit();
    std::int64_t exitDelay_ = 0;
};
