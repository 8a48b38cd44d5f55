#pragma once
#include <array>
#include <memory>

#include "framework/MsgManager.h"
#include "screens/shop/NewShopTab.h"
#include "ui/widgets/ExComADCard.h"
#include "ui/widgets/ExComMonthlyCard.h"

/// The new shop's second tab: the monthly, supreme and lifetime cards, the ad-free card
/// and the second daily free diamonds. The card widgets sell and claim; this tab decides
/// which of them show.
class ExComShopNewTable2 : public NewShopTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ShopNewTable2";
    static constexpr int CardSlots = 3;
    static constexpr int ADCardSlot = 3;

    std::array<std::unique_ptr<ExComMonthlyCard>, CardSlots> exCom_MonthlyCardArray;
    std::unique_ptr<ExComADCard> exCom_ADCard;

    explicit ExComShopNewTable2(engine::UiRect* root);
    ~ExComShopNewTable2() override;

    void SetExCom(const NuvoFramework::UI::Base::ShowArgs& args);
    void CloseExCom();
    void Refresh();
    void Tick(float deltaTime) override { freeGem.Tick(deltaTime); }

    /// Shows and binds the card of `slot` (0 to 2), or hides it.
    void RefreshCardSlot(int slot);
    void RefreshADCard();
    /// A store purchase that brought the ad-free privilege retires the ad-free card.
    void OnIAPPurchased(MsgArgs* args);

private:
    void ListenPurchase(bool on);
    bool listeningPurchase_ = false;
    MsgManager::Handler purchased_ = MsgManager::MsgDelegate::Bind(this, &ExComShopNewTable2::OnIAPPurchased);
};
