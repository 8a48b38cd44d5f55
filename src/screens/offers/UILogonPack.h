#pragma once
#include <functional>
#include <string>

#include "data/purchases/IapManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameDriverTick.h"
#include "framework/MsgManager.h"
#include "screens/offers/GrowPackRolePanel.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/PricedButtonParts.h"
#include "ui/core/ScreenRegistration.h"

class RondixHorizontalRect;

/// The log-on pack offered for the first days after its feature opens: the role among
/// its rewards, the rewards, the price with its badge and the time left. Shown with an
/// optional callback run once when the screen is left: close button, end of the offer or
/// a purchase that used the pack up. Nodes under the close-animation root: "BG/Button_Exit",
/// "BG/Button_Buy", "BG/Text_NotReady", "BG/Text_Timer", "BG/_Role" (a role panel) and
/// "BG/Scroll View".
class UILogonPack : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/LogonPack/Canvas_LogonPack";
    static constexpr int NotReadyText = 500380;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UILogonPack() override;

    std::function<void()> m_callBack;
    /// The featured role, searched once per screen; -1 until found.
    int roleID = -1;

    engine::Ref<engine::Button> button_Exit;
    PricedButtonParts buy;
    engine::Ref<engine::Text> text_NotReady;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::UiRect> recTrans_Role;
    GrowPackRolePanel role;
    engine::Ref<RondixHorizontalRect> loop_Rewards;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshPrice(MsgArgs* = nullptr);
    void RefreshRole();
    void OnBuyBtnClicked();
    /// The close path: the callback once, then the animated close.
    void OnCloseBtnClicked();
    /// The offer's end: `logonPackUnlockTime` + `LogonPackDur` hours.
    static std::int64_t EndTime();

private:
    void Tick();
    void Listen(bool on);
    bool listening_ = false;
    GameDriverTick tick_;
    MsgManager::Handler pricesReady_ = MsgManager::MsgDelegate::Bind(this, &UILogonPack::RefreshPrice);
};
