#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/PricedButtonParts.h"
#include "ui/core/ScreenRegistration.h"

/// Sells the ad-free card on its own: its price once the store has sent it, and the buy
/// that adds the ad-free buff. The top bar steps aside while it shows. Nodes under the
/// close-animation root: "BG/Button_Buy" (with "Text_Price"), "BG/Text_NotReady",
/// "BG/Button_Close".
class UINoAD : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/NoAD/Canvas_NoAD";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr int NotReadyText = 500380;
    /// The ad-free buff the purchase adds.
    static constexpr int AdFreeBuff = 113;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UINoAD() override;

    PricedButtonParts buy;
    engine::Ref<engine::Text> text_NotReady;
    engine::Ref<engine::Button> button_Close;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshPrice(MsgArgs* = nullptr);
    void OnClickBuy();
    void OnClickClose();

private:
    void Listen(bool on);
    bool listening_ = false;
    MsgManager::Handler pricesReady_ = MsgManager::MsgDelegate::Bind(this, &UINoAD::RefreshPrice);
};
