#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "config/ItemIds.h"
#include "data/BaseFuncManager.h"
#include "data/items/ItemConfigData.h"
#include "data/items/ItemLocalData.h"
#include "engine/core/Delegate.h"
#include "platform/AD_Placement.h"
#include "framework/OrderedMap.h"

struct ItemConfig;
struct DropItemConfig;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace NuvoFramework::Persistent {

/// Every grant and spend of items and currencies: keeps the counts, feeds the task,
/// achievement and statistics counters and tells the screens that listen to an item
/// what changed. Ids from `CutDropID` up are drop groups, expanded when added. Main
/// thread only.
class ItemManager : public BaseFuncManager<ItemManager, ItemLocalData> {
public:
    static constexpr int COIN = ItemIds::Coin;
    static constexpr int DIAMONDS = ItemIds::Diamond;
    static constexpr int PHYSICAL = ItemIds::Stamina;
    static constexpr int BRICK = ItemIds::Brick;
    static constexpr int SWEEPS = ItemIds::SweepTicket;
    static constexpr int WOOD = ItemIds::Wood;
    static constexpr int EvolutionSkillToken = 108;
    static constexpr int KEY1 = ItemIds::RuneKey1;
    static constexpr int KEY2 = ItemIds::RuneKey2;
    static constexpr int INVACATION = ItemIds::RecruitInvitation;
    static constexpr int CutDropID = 50000;

    /// Called with the item id and the signed change.
    using ItemListener = engine::Delegate<void(int, int)>;
    /// Drop-group expansion results: id to count in the order met.
    using ItemCountDic = NuvoFramework::OrderedMap<int, int>;

    /// Lends the statistics the held counts.
    void Install() override;
    /// Drops every listener; screens subscribe again when they next show.
    void Uninstall() override;
    /// The common data's default items over the constructor's.
    void FirstIniteData() override;
    void UpVersion() override {}

    /// The record; writing through it bypasses every event.
    ItemLocalData& Item();
    std::int64_t Coin() { return Item().Item(COIN); }
    std::int64_t Diamonds() { return Item().Item(DIAMONDS); }
    std::int64_t Physical() { return Item().Item(PHYSICAL); }
    std::int64_t Brick() { return Item().Item(BRICK); }
    std::int64_t Wood() { return Item().Item(WOOD); }
    std::int64_t Sweeps() { return Item().Item(SWEEPS); }
    std::int64_t Invacation() { return Item().Item(INVACATION); }
    std::int64_t Key1() { return Item().Item(KEY1); }
    std::int64_t Key2() { return Item().Item(KEY2); }
    /// The held runes in the store's order, those at 0 included.
    std::vector<ItemIDNum> Runes();

    /// Credits an item, or expands a drop group and credits what it yields.
    void AddItem(int id, std::int64_t num, bool isSenderEvent = true);
    /// Spends; nothing at all when the count would fall below 0 (callers check first).
    void DelItem(int id, std::int64_t num, bool isSenderEvent = true);
    /// Below 1 spends the negated amount, else adds it.
    void ChangeItem(int id, std::int64_t num, bool isSenderEvent = true);

    void AddItemListener(int id, const ItemListener::Handler& listener);
    /// Removes one occurrence; the id's entry stays.
    void RemoveItemListener(int id, const ItemListener::Handler& listener);
    /// The same for every id of the item table, in table order.
    void AddAllItemListener(const ItemListener::Handler& listener);
    void RemoveAllItemListener(const ItemListener::Handler& listener);
    /// Calls the id's listeners, for items credited without them.
    void BroadcastItem(int id, int num);

    /// Whether the player already has the item: for role fragments and role items the
    /// role, for others any entry, even at 0.
    bool IsNewItem(const ItemConfig& config);
    bool IsNewItem(int id);
    /// For role items of a role whose older feature is open, true; otherwise `IsNewItem`.
    bool BeoverdueCheck(int id);

    engine::Sprite* GetItemIconSpirte(int id);
    void SetItemIcon(const ItemConfig& config, engine::Image* image);
    void SetItemIcon(const ItemConfigData& config, engine::Image* image);

    /// Expands one id into `result`: items of closed features dropped, role items
    /// converted, groups drawn and nested groups expanded; kind 6 groups, and kind 4
    /// ones unless `isSplitTP4`, stay whole.
    void DropItemSplit(int id, int count, ItemCountDic& result, bool isSplitTP4 = false);
    /// Adds `n` to the id's count, appending the id when it is new.
    static void AddCount(ItemCountDic& dic, int id, int n) {
        if (int* held = dic.TryGet(id)) *held += n;
        else dic.Add(id, n);
    }
    /// Role cards by id range, as rewards are partitioned.
    static constexpr bool IsRoleItemId(int id) { return id >= 9001 && id <= 9999; }
    /// The role's fragment id and how many fragments one surplus card gives; 0, 0 when unknown.
    std::pair<int, int> RoleFragments(int roleId);

    /// Every entry of `reward`, each count times `multiplier`.
    void SplitAward(const ItemCountDic& reward, int multiplier, ItemCountDic& result, bool isSplitTP4 = false);
    void SplitAward(int id, int count, ItemCountDic& result, bool isSplitTP4 = false);
    /// The split, then its partition: role items to `roleList` (their surplus as
    /// fragments to `left`), choose-one groups to `chooseAble`, the rest to `left`.
    void SplitAward(int id, int count, ItemCountDic& result, std::vector<int>& roleList, ItemCountDic& chooseAble,
                    ItemCountDic& left, bool isSplitTP4 = false);
    void SplitAward(const ItemCountDic& reward, int multiplier, ItemCountDic& result, std::vector<int>& roleList,
                    ItemCountDic& chooseAble, ItemCountDic& left, bool isSplitTP4 = false);
    /// The group's available positions; `filter` other than -1 replaces its `Filter`.
    std::vector<int> Fliter(const DropItemConfig& group, int filter = -1);
    /// Whether the group has at least one available position under its own `Filter`.
    bool IsHaveItem(int groupId);

    /// Takes the whole split reward, the choices included.
    using AwardCallback = std::function<void(const ItemCountDic&)>;
    /// Pays a reward out with its screens: the choosers, the new-role screens, then the
    /// obtained-items pop-up, and at last the callback. With `isSave` false the screens
    /// show but nothing is credited and no role unlocked.
    void OpenAward(const ItemCountDic& reward, AwardCallback aConfratObtaininf = nullptr, int multiplier = 1,
                   bool isSave = true);
    void OpenAward(int id, int count, AwardCallback aConfratObtaininf = nullptr, bool isSave = true);
    /// A claim's payout: credits the reward in this call (roles unlocked, items added, so
    /// the claim mark saved beside it lands in the same save pass), then shows it with
    /// `isSave` false. A reward holding choose-one groups waits for the player's choice, so
    /// it goes through `OpenAward` with saving on instead.
    void ClaimAward(const ItemCountDic& reward, AwardCallback aConfratObtaininf = nullptr);
    /// The reward box: shows the reward and lets the player claim it once, or doubled
    /// after an advert of `placement`.
    void OpenAward(int id, int count, AwardCallback firstCallback, AwardCallback secondCallback,
                   AwardCallback aConfratObtaininf = nullptr, AD_Placement placement = AD_Placement::None,
                   bool isSplit = true);
    void OpenAwardSplitEnd(ItemCountDic aRewardDic, std::vector<int> unlockRoleList, ItemCountDic chooseAbleDic,
                           ItemCountDic leftAwardDic, AwardCallback aConfratObtaininf, bool isSave);

private:
    void ExpandGroup(const DropItemConfig& group, int count, ItemCountDic& result, bool isSplitTP4);
    bool IsPositionAvailable(const DropItemConfig& group, std::size_t p, int filter);
    bool PassesFilter(const ItemConfig& item, int value);
    /// A role card arriving `count` times: the role once while it is missing, else fragments.
    void AddRoleItem(const ItemConfig& item, int count, ItemCountDic& result);
    void PartitionAward(const ItemCountDic& result, std::vector<int>& roleList, ItemCountDic& chooseAble,
                        ItemCountDic& left);
    void CreditItem(int id, std::int64_t num, bool isSenderEvent);
    void CallListeners(int id, int num);
    void SetIcon(int id, engine::Image* image);

    // Shared so that a listener list stays alive while a listener drops every list.
    std::map<int, std::shared_ptr<ItemListener>> _needBroadcastItem;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ItemManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::ItemManager);
