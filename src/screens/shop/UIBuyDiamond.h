#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/purchases/IapManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"
#include "screens/shop/BonusTurns.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Too few diamonds: sells the smallest diamond product at once, with the first-purchase
/// or activity bonus shown, and leads to the new shop. Shown with [0] `std::int64_t` the
/// shortfall. The purchase credits the diamonds even if the pop-up has gone meanwhile.
class UIBuyDiamond : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyDiamond";
    /// The resource-shortage offers shown when the player turns this pop-up down.
    static constexpr int ReturnOffersRow = 1010;
    /// Seconds before the bonus texts start taking turns, and between turns.
    static constexpr float BonusTurnSeconds = BonusTurns::TurnSeconds;
    static constexpr int DiamondsText = 101;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    IapManager::ProductPtr product;
    /// The bonus texts' turns, with the pending delayed call and the running routine.
    BonusTurns bonusTurns;

    engine::Ref<engine::Button> button_GotoShopBtn;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Purchase;
    engine::Ref<engine::Text> text_PriceIap;
    engine::Ref<engine::UiRect> recTrans_BG_Bonus;
    engine::Ref<engine::Text> text_LC_500434;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::Text> text_IapNum;

    ~UIBuyDiamond() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshBonus();
    void OnClickPurchase();
    void OnClickReturn();
    void OnClickGotoShop();

private:
    void OnActivityStateChanged(ZarnetActivity& activity);
    engine::Delegate<void(ZarnetActivity&)>::Connection stateChanged_;
    engine::Delegate<void()>::Connection listChanged_;
    /// Reads as null once the screen is gone, for the payment's late answer.
    std::shared_ptr<UIBuyDiamond*> self_ = std::make_shared<UIBuyDiamond*>(this);
};
