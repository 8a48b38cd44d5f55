#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/items/ItemManager.h"
#include "data/community/TurntableManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/GameDriverTick.h"
#include "screens/community/BuildLevelupSection.h"
#include "screens/community/ExComTurntableArea.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The turntable's screen: the wheel of ten areas with their rewards, the day's free
/// and paid spins, the level's reward factor and the level-up. A spin is drawn and saved
/// as pending before the wheel moves; the wheel speeds up, runs and slows down onto the
/// drawn area, then the reward pop-up offers it once or doubled. A pending reward left
/// by a closed screen is offered again when it opens. Opened without arguments.
/// Main thread only.
class UIBuild_Turntable : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Turntable/Canvas_Build_Turntable";
    static constexpr const char* TitleSprite = "Img_Caipiao006";
    static constexpr int AreaCount = 10;
    /// The wheel never slows below this, in degrees per second.
    static constexpr float MinSpeed = 10;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    TurntableLocalData* localData = nullptr;
    /// The area and double of the current spin.
    int curArea = -1;
    int curDouble = 1;
    bool isVideoTurn = false;
    /// The claim way of the last spin started on this screen; 0 before the first.
    int claimWay = 0;
    /// The spin: degrees to turn, turned so far, speed, its changes and where slowing starts.
    float targetAngle = 0;
    float turnedAngle = 0;
    float speed = 0;
    float acceleration = 0;
    float deceleration = 0;
    float slowFrom = 0;
    bool isTurning = false;

    std::optional<BuildLevelupSection<TurntableManager>> levelup;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Text> text_Num1Add;
    engine::Ref<engine::UiRect> recTrans_Turntable;
    engine::Ref<engine::Image> image_Pointer;
    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Text> text_LeftVideo;
    engine::Ref<engine::Text> text_LeftFree;
    engine::Ref<engine::UiRect> recTrans_NoneLeft;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Button> button_Free;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExComTurntableArea>, AreaCount> areas;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnClickFree();
    void OnVideoEnd(bool ok);
    void OnDiamondPaid(bool paid);
    void OnClickReturn();
    /// Draws and saves the spin, then starts the wheel.
    void Turn();
    /// One frame of the wheel.
    void OnUpdate();

private:
    bool CanPay() const;
    /// The reward pop-up for the current spin.
    void OfferReward();
    void OnRewardTaken(int way, const ItemManager::ItemCountDic& credited);
    void SetSpinEnabled(bool on);
    GameDriverTick tick_;
};
