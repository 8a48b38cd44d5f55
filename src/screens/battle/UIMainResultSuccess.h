#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "config/StageConfig.h"
#include "screens/battle/ResultSuccessScreen.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/core/ScreenRegistration.h"

/// The pop-up of a won main stage. Showing it settles the win: the stage is recorded,
/// its stamina taken, its reward and the fight's coins credited and the piggy bank fed.
/// Then the player takes the reward as it is or doubles it (free in the tutorial, else by
/// advert or diamonds); the choice flies the items to the top bar and goes back to the
/// main menu. Created once, shown again for every win. Main thread only.
class UIMainResultSuccess : public ResultSuccessScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_MainResultSuccess";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    /// The tutorial step of the free doubling; once saved, doubling costs an advert or diamonds.
    static constexpr int DoubleGuideID = 1105;
    /// The free doubling is offered from this stage on, while the tutorial step is unsaved.
    static constexpr int FreeDoubleFromStage = 100005;
    static constexpr float DoubleGuideDelay = 1.5f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    StageConfig* curStage = nullptr;
    /// The fight's coins after the bonus rate, credited on show; never doubled.
    int extraCoin = 0;
    /// 1 + the reward items whose flight started.
    int _FlyNum = 1;

    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    engine::Ref<engine::Button> button_FreeDouble;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    ~UIMainResultSuccess() override;

    void FindMember() override;
    void OnAwake() override;
    /// Its arguments are ignored: the won battle is read from the battle manager.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Credits `rewardDict` once more, without item events (the flights tell the top bar).
    void AddResouce(bool isStart);
    void OnClickSure();
    void OnClickDoubleFree();
    void VideoEnd(bool ok, const std::any& extra);
    /// The widget has taken the diamonds before it reports success.
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    /// Disables every choice, starts the flights and schedules the exit.
    void Fly();
    void OnClickExit() override;

    /// A choice was made since the last show; every control is inert from then on.
    bool Chosen() const { return chosen_; }

private:
    void SetUIType();
    void SetChoicesEnabled(bool on);
    void ShowLineUp();
    void ReleaseLineUp();
    void CancelDelays();
    void StartDoubleGuide();
    /// Doubling, then the flights and the statistics of the choice.
    void Double(int way);

    bool chosen_ = false;
    /// Delayed-call key of the tutorial start; 0 when none is pending.
    std::int64_t guideDelay_ = 0;
};
