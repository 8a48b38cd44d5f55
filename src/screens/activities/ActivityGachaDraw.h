#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "data/ItemConfigData.h"
#include "engine/core/Routine.h"

struct ActivityGachaConfig;
namespace engine {
class Text;
class UiRect;
}  // namespace engine
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}

/// What the activity gacha tabs share: the press of a draw button (cost test, the draws,
/// their crediting, statistics and price, all within the press) and the reveal chain that
/// follows (new roles, then rare items, then the list of every result). The tabs hold it
/// as their base and put their own presentation between the two.
class ActivityGachaDraw {
public:
    static constexpr int NotEnoughText = 126;
    static constexpr int ButtonNameText = 530070;

    ActivityGachaDraw();
    ActivityGachaDraw(const ActivityGachaDraw&) = delete;
    ActivityGachaDraw& operator=(const ActivityGachaDraw&) = delete;

    /// Item ids of the roles the last draw gave for the first time, in draw order.
    std::vector<int> recruitedRole;
    /// Item ids of the last draw's rare results that are not roles.
    std::vector<int> recruitedItem;
    /// Every result of the last draw as credited, one per single draw.
    std::vector<ItemDataNum> recruitedList;
    std::vector<int> gachaIdList;
    bool isResetHitTimeLimit = false;
    std::vector<ItemIDNum> proItemList;
    /// The running reveal, kept after it ends until the next one starts or is stopped.
    engine::RoutineHandle coGachaShowReward{};
    /// Asks the container to show (true) or hide its stop-animation hit zone.
    std::function<void(bool)> onShowStopAni;

    /// The activity's extra gacha row (a server row wins), or null.
    static const ActivityGachaConfig* GachaConfig(const NuvoFramework::Persistent::ZarnetCombinationActivity& activity);
    /// Whether the player holds the price of button `idx`; when not, a toast names the currency.
    static bool CanPay(const ActivityGachaConfig& row, int idx);
    /// The held/cost text of button `idx`, red while short, and its can-afford marker.
    static void ShowCost(const ActivityGachaConfig& row, int idx, engine::Text* text, engine::UiRect* marker);
    /// The draws of button `idx`, credited, reported and paid; false, with nothing drawn
    /// or taken, when the activity has no gacha record or the row no such button.
    bool Settle(NuvoFramework::Persistent::ZarnetCombinationActivity& activity, const ActivityGachaConfig& row, int idx);
    /// The reveal chain; `onListClosed` runs when the player leaves the final list, even
    /// after the tab is gone (guard it with `WhileAlive`).
    engine::Routine ShowGachaResult(std::function<void()> onListClosed);
    /// Starts `ShowGachaResult` on the game driver, stopping the one before.
    void StartReveal(std::function<void()> onListClosed);
    /// Stops the reveal: pop-ups already up stay, the rest of the chain is dropped.
    void StopGachaAnimation();
    /// `fn` that does nothing once this tab is destroyed.
    std::function<void()> WhileAlive(std::function<void()> fn) const;

protected:
    ~ActivityGachaDraw();

private:
    std::shared_ptr<char> alive_;
};
