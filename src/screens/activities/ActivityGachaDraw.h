#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

struct ActivityGachaConfig;
struct CombinationActivityConfig;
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

    /// The two draw buttons of a tab, children "Button_Gacha0" and "Button_Gacha1" of its root.
    struct DrawButtons {
        std::array<engine::Ref<engine::Button>, 2> button;
        std::array<engine::Ref<engine::Image>, 2> image_Icon;
        std::array<engine::Ref<engine::Text>, 2> text_Name;
        std::array<engine::Ref<engine::Text>, 2> text_Cost;
        std::array<engine::Ref<engine::UiRect>, 2> recTrans_Enough;

        void Find(engine::Transform* root);
        /// Currency icons, names with their draw counts, and `press` (with the index) on a tap.
        void Lay(const ActivityGachaConfig& row, const std::function<void(int)>& press);
        void ShowCosts(const ActivityGachaConfig& row);
        void Unhook();
    };

    /// The activity's extra gacha row (a server row wins), or null.
    static const ActivityGachaConfig* GachaConfig(const NuvoFramework::Persistent::ZarnetCombinationActivity& activity);
    /// Whether the player holds the price of button `idx`; when not, a toast names the currency.
    static bool CanPay(const ActivityGachaConfig& row, int idx);
    /// The draws of button `idx`, credited, reported and paid; false, with nothing drawn
    /// or taken, when the activity has no gacha record or the row no such button.
    bool Settle(NuvoFramework::Persistent::ZarnetCombinationActivity& activity, const ActivityGachaConfig& row,
                int idx);
    /// The reveal chain; `onListClosed` runs when the player leaves the final list, even
    /// after the tab is gone (guard it with `WhileAlive`).
    engine::Routine ShowGachaResult(std::function<void()> onListClosed);
    /// Starts `ShowGachaResult` on the game driver, stopping the one before.
    void StartReveal(std::function<void()> onListClosed);
    /// Stops the reveal: pop-ups already up stay, the rest of the chain is dropped.
    void StopReveal();
    /// Places the activity's featured role on `root` as its row says (anchor, scale) and loops
    /// `alternative` on it when the skeleton has it, else "idle".
    static void PlaceRole(engine::UiRect* root, const CombinationActivityConfig& config,
                          const std::string& alternative);
    /// `fn` that does nothing once this tab is destroyed.
    std::function<void()> WhileAlive(std::function<void()> fn) const;

protected:
    ~ActivityGachaDraw();

private:
    std::shared_ptr<char> alive_;
};
