#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/purchases/IapManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/GameDriverTick.h"
#include "framework/MsgManager.h"

struct MonthlyCardConfig;
class ExComBuyBtn;
class RondixVerticalRect;
class UIState;
namespace NuvoFramework::Persistent {
class ZarnetActivity;
}

/// What every card widget shares: the bound card with its two products and running
/// discount, the name, value badge, discount countdown, buff rows and buy button, and the
/// five subscriptions (frame, `MonthlyCardRefresh`, the two activity events, new day),
/// each held once while bound. Subclasses add their parts and sales states. Main thread
/// only; the owner owns the widget and keeps its template alive as long.
class ExComCard {
public:
    using ProductPtr = IapManager::ProductPtr;
    /// The sales-state channel and the look channel of the card's `UIState`.
    static constexpr int SalesChannel = 0;
    static constexpr int LookChannel = 1;
    static constexpr int ValueText = 500452;

    engine::Ref<engine::UiRect> recTrans;
    /// The bound `MonthlyCardConfig` id; -1 while unbound.
    int cardID = -1;
    /// Given by the owner; kept, never called by the widget.
    std::function<void()> callBack;
    const MonthlyCardConfig* cardConfig = nullptr;
    /// A copy of the held card of the row's type, as of the last refresh.
    std::optional<MonthlyCardData> cardData;
    ProductPtr orIapProduct;
    /// The product sold now: the discounted one while its discount shows.
    ProductPtr product;
    /// The discount activity seen at the last refresh, compared by identity only.
    const NuvoFramework::Persistent::ZarnetActivity* activity = nullptr;
    std::int64_t ActiveTimeEnd = 0;
    bool IsShowActiveOffTimeDown = false;
    bool IsShowNextTimeDown = false;
    float curTime = 0;
    /// The states last given to the two channels, -1 before the first refresh.
    int salesState = -1;
    int lookState = -1;

    engine::Ref<UIState> uiState;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Value;
    engine::Ref<engine::Text> text_Value;
    engine::Ref<engine::UiRect> recTrans_Discount;
    engine::Ref<engine::Text> text_ActiveOffTime;
    engine::Ref<engine::UiRect> recTrans_Buff;
    engine::Ref<RondixVerticalRect> loop_Buff;
    std::unique_ptr<ExComBuyBtn> exCom_BuyBtn;

    explicit ExComCard(engine::UiRect* root);
    ExComCard(const ExComCard&) = delete;
    ExComCard& operator=(const ExComCard&) = delete;
    /// Drops the subscriptions still held.
    virtual ~ExComCard();

    /// Binds the card `id`, refreshes and subscribes.
    virtual void SetExCom(int id, std::function<void()> cb);
    /// Unbinds: id -1, data and products cleared, lists emptied, subscriptions dropped.
    virtual void CloseExCom();
    /// Redraws the whole card from the records.
    void OnRefreshMonthlyCard();

    void OnMonthlyCardRefreshMsg(MsgArgs* args);
    void OnActivityStateChanged(NuvoFramework::Persistent::ZarnetActivity& changed);
    void OnActivityDataListChanged();
    void OnNewDay() { OnRefreshMonthlyCard(); }
    /// The per-frame step: the countdowns move once a second.
    void Tick();

    /// The buy button's answer: (true, product) once paid; (false, p) when a pending order
    /// of p was delivered instead.
    virtual void OnPurchaseResult(bool success, ProductPtr reported) = 0;

protected:
    /// Binds (id, callback), clears data and products and takes the row.
    void Bind(int id, std::function<void()> cb);
    void Subscribe(bool on);
    /// Whether the discount shows only while the card can be bought.
    virtual bool DiscountNeedsCanBuy() const { return true; }
    /// Steps of the refresh that only some cards have (award lists, bonus, totals).
    virtual void RefreshAwardParts() {}
    virtual void RefreshSalesState() = 0;
    virtual void OnOtherCardRefreshed(int) {}
    virtual void OnSecond();
    virtual void ClearLists();
    void SetSalesState(int state);
    /// Arms the buy button with the product sold and the full-price product.
    void ArmBuyButton();
    /// `BuyEnd`'s repeat, then the sold product's rewards through the reward pop-up, each
    /// item sent as `GetItem` with the card's source.
    void GrantPurchase();

private:
    bool subscribed_ = false;
    GameDriverTick tick_;
    MsgManager::Handler refreshed_ = MsgManager::MsgDelegate::Bind(this, &ExComCard::OnMonthlyCardRefreshMsg);
};
