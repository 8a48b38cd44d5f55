#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/MsgManager.h"
#include "screens/offers/ExComMonthlyCardPop.h"
#include "ui/widgets/ExComADCard.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The card pop-up: the supreme and lifetime cards and the ad-free card still for sale.
/// Shown with [exit action, card ids offered], both optional (every card by default);
/// the exit action runs once when the pop-up exits through its own ways. It exits at
/// once when it has nothing to offer, and once a purchase brings the ad-free privilege.
class UIMonthlyCardPopup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_MonthlyCardPopup";
    static constexpr int ADCardSlot = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIMonthlyCardPopup() override;

    std::function<void()> closeCallBack;
    /// The card ids that may be offered at this showing.
    std::vector<int> cardIds;
    /// The community button was on top when the pop-up showed.
    bool hidBuildUI = false;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::ScrollView> scrollView;
    std::array<std::unique_ptr<ExComMonthlyCardPop>, 2> exCom_MonthlyCardPops;
    std::unique_ptr<ExComADCard> exCom_ADCard;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Runs and clears the exit action, then closes the pop-up.
    void Exit();
    /// `Exit` on the loaded pop-up; nothing when it was never loaded.
    static void ExitIfLoaded();
    void OnIAPPurchased(MsgArgs* args);

private:
    void ListenPurchase(bool on);
    bool Offered(int id) const;
    bool listeningPurchase_ = false;
    MsgManager::Handler purchased_ = MsgManager::MsgDelegate::Bind(this, &UIMonthlyCardPopup::OnIAPPurchased);
};
