#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/PricedButtonParts.h"
#include "ui/core/ScreenRegistration.h"

/// The piggy bank: its fill between the phase's two amounts, the purchase of a full bank
/// with its countdown, and the way to the levels while it fills. Opened bare from the home
/// page's button, or as [isAddProgress, callback] by the pop-up after a victory; with
/// isAddProgress it first shows the last saving run into the bar. The callback runs once
/// when the screen closes.
class UIPiggyBank : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/PiggyBank/Canvas_PiggyBank";
    static constexpr float PiggyBankProgressAniDur = 1;
    /// How long a fill that leaves the bank short stays on screen after its run.
    static constexpr float CloseDelay = 1;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIPiggyBank() override;

    bool m_isAddProgress = false;
    std::function<void()> callBack;

    engine::Ref<engine::Button> button_Return;
    PricedButtonParts buy;
    engine::Ref<engine::Button> button_Goto;
    engine::Ref<engine::Text> text_Start;
    engine::Ref<engine::Text> text_Target;
    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::UiRect> recTrans_Marker;
    engine::Ref<engine::Text> text_Cur;
    engine::Ref<engine::Text> text_Countdown;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnClickBuy();
    void OnClickGoto();
    void OnClickClose();

private:
    void Update();
    engine::Routine PlayPiggyBankProgressAni();
    void ShowFill(float per, int amount);
    void ListenChanges(bool on);
    void StopRunning();

    bool listeningChanges = false;
    bool updating = false;
    engine::HandlerKey updateKey{};
    engine::RoutineHandle aniRoutine{};
    std::int64_t closeDelay = 0;
};
