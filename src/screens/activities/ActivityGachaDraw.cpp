/*
 * Carries out a gacha press on an activity tab and the reveal after it. The intended order is
 * `CanPay`, then `Settle`, which draws, credits and charges at once and leaves the outcome in the
 * recruited lists, then `StartReveal`, which plays those lists as a chain of pop-ups. As the
 * rewards are booked before the chain starts, stopping it costs only presentation. `DrawButtons`
 * fills the buttons from the same config row, whose currency, cost and count lists are parallel
 * and read by button index.
 */
#include "screens/activities/ActivityGachaDraw.h"

#include <string>

#include "config/ActivityGachaConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/ItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ActivityRoleModel.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UICongratObtainingActivity.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIRareItemGot.h"

namespace {

constexpr const char* Owner = "ActivityGachaDraw";
// For items of this type `Arg1` holds the role id that `CharacterManager` works with.
constexpr int RoleItemType = 5;

// Gives null for an index outside the list, so a short config row reads as "no such button". The
// pointer refers into the list and holds only while the list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

void Credit(int id, int count) {
    ItemManager::Instance().AddItem(id, count, false);
    SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::CombinationActivityGacha});
}

/// Shows a pop-up of the chain that calls back when the player leaves it; false when it
/// cannot open, so the chain goes on without waiting for it.
bool ShowStep(const std::string& path, const UIManager::ShowArgs& args) {
    return UIManager::Instance().ShowOrLog(path, Owner, args) != nullptr;
}

}  // namespace

// The pointed-to value means nothing; `alive_` exists so that its weak pointers expire together
// with this object.
ActivityGachaDraw::ActivityGachaDraw() : alive_(std::make_shared<char>(0)) {}

// The game driver runs the reveal and would otherwise carry it on after the tab is gone.
ActivityGachaDraw::~ActivityGachaDraw() {
    StopReveal();
}

const ActivityGachaConfig* ActivityGachaDraw::GachaConfig(const ZarnetCombinationActivity& activity) {
    const CombinationActivityConfig* config = activity.Config();
    return config ? Formula::GetConfig(ActivityGachaConfig::ConfigDic(), config->ExtraActivityGachaConfigId) : nullptr;
}

// A row without a currency or cost for `idx` refuses silently; the toast is kept for a real
// shortage. Holding exactly the cost is enough: 10 held against a cost of 10 passes.
bool ActivityGachaDraw::CanPay(const ActivityGachaConfig& row, int idx) {
    const int* currency = At(row.GachaLevelItems, idx);
    const int* cost = At(row.GachaLevelItemsCost, idx);
    if (!currency || !cost) return false;
    if (ItemManager::Instance().Item().Item(*currency) >= *cost) return true;
    const ItemConfig* item = ItemConfig::GetConfigByID(*currency);
    ExComHitMessage::Hit(NotEnoughText, item ? Formula::GetLanguage(item->Name) : std::string());
    return false;
}

// Child paths are built from the index, such as "Button_Gacha1/Text_Cost", so the array position
// has to match the number in the layout's names.
void ActivityGachaDraw::DrawButtons::Find(engine::Transform* root) {
    for (std::size_t i = 0; i < button.size(); ++i) {
        const std::string path = "Button_Gacha" + std::to_string(i);
        button[i] = ExComParts::Child<engine::Button>(root, path);
        image_Icon[i] = ExComParts::Child<engine::Image>(root, path + "/Image_Icon");
        text_Name[i] = ExComParts::Child<engine::Text>(root, path + "/Text_Name");
        text_Cost[i] = ExComParts::Child<engine::Text>(root, path + "/Text_Cost");
        recTrans_Enough[i] = ExComParts::ChildRect(root, path + "/_Enough");
    }
}

void ActivityGachaDraw::DrawButtons::Lay(const ActivityGachaConfig& row, const std::function<void(int)>& press) {
    for (int idx = 0; idx < static_cast<int>(button.size()); ++idx) {
        const int* currency = At(row.GachaLevelItems, idx);
        const int* count = At(row.GachaLevelCounts, idx);
        if (image_Icon[idx] && currency)
            image_Icon[idx]->SetSprite(ItemManager::Instance().GetItemIconSpirte(*currency));
        if (text_Name[idx]) text_Name[idx]->SetText(Formula::FormatLanguage(ButtonNameText, count ? *count : 0));
        if (!button[idx]) continue;
        // Clearing first lets `Lay` run again for another row without one tap calling `press`
        // twice. It also removes listeners added elsewhere.
        button[idx]->onClick().RemoveAllListeners();
        button[idx]->onClick().AddListener([press, idx] { press(idx); });
    }
}

// Meant to be called again whenever the held amount changes. A button without a currency or cost
// in the row keeps what it showed before.
void ActivityGachaDraw::DrawButtons::ShowCosts(const ActivityGachaConfig& row) {
    for (int idx = 0; idx < static_cast<int>(button.size()); ++idx) {
        const int* currency = At(row.GachaLevelItems, idx);
        const int* cost = At(row.GachaLevelItemsCost, idx);
        if (!currency || !cost) continue;
        const std::int64_t held = ItemManager::Instance().Item().Item(*currency);
        const bool enough = held >= *cost;
        // Only the held amount is coloured: 3 held against a cost of 10 gives a red 3 followed by
        // "/10" in the text's own colour.
        if (text_Cost[idx])
            text_Cost[idx]->SetText(std::string(enough ? "<color=#ffffff>" : "<color=#ff0000>") +
                                    Formula::FormatNumber(static_cast<double>(held)) + "</color>/" +
                                    std::to_string(*cost));
        ExComParts::Show(recTrans_Enough[idx], enough);
    }
}

// The listeners own copies of `press`, so this also releases whatever it captured.
void ActivityGachaDraw::DrawButtons::Unhook() {
    for (const engine::Ref<engine::Button>& b : button)
        if (b) b->onClick().RemoveAllListeners();
}

void ActivityGachaDraw::PlaceRole(engine::UiRect* root, const CombinationActivityConfig& config,
                                  const std::string& alternative) {
    if (!root) return;
    // Short config lists fall back per component: a scale list holding just 0.8 gives 0.8 by 1 by
    // 1, and an empty anchor list gives 0, 0.
    const auto at = [](const config::FloatList& list, std::size_t i, float fallback) {
        return i < list.size() ? list[i] : fallback;
    };
    root->SetAnchorPosition({at(config.SpineAnchorPos, 0, 0), at(config.SpineAnchorPos, 1, 0)});
    root->SetLocalScale({at(config.SpineLocalScale, 0, 1), at(config.SpineLocalScale, 1, 1), 1});
    ActivityRoleModel::Place(
        root, CharacterManager::Instance().GetPlayerCharacterPrefabPath(config.RoleID, true, false, false), "idle",
        alternative);
}

// The balance is not tested here, so `CanPay` has to come first.
bool ActivityGachaDraw::Settle(ZarnetCombinationActivity& activity, const ActivityGachaConfig& row, int idx) {
    const int* currency = At(row.GachaLevelItems, idx);
    const int* cost = At(row.GachaLevelItemsCost, idx);
    const int* count = At(row.GachaLevelCounts, idx);
    NuvoFramework::Persistent::GachaByTotalTimes* gacha = activity.FuncGacha();
    // Tested before anything is cleared or drawn. After a false return the recruited lists still
    // hold the previous draw, so the reveal must not be started on it.
    if (!currency || !cost || !count || !gacha) {
        Log::Error(std::string(Owner) + ": activity " + std::to_string(activity.ConfigId) + " has no draw " +
                       std::to_string(idx),
                   LogColor::red);
        return false;
    }
    const CombinationActivityConfig* config = activity.Config();
    const int configId = config ? config->ID : 0;
    // `GachaMulit` receives these three by reference, so leftovers of the last draw are removed
    // first.
    gachaIdList.clear();
    isResetHitTimeLimit = false;
    proItemList.clear();
    const std::vector<ItemIDNum> drawn = gacha->GachaMulit(*count, gachaIdList, isResetHitTimeLimit, proItemList);
    // One event per entry of `gachaIdList`, each carrying the full draw count and not a share of
    // it.
    for (int pool : gachaIdList) SDKHelper::Instance().Dot(DotID::CombinationActivityGacha, {*count, pool, configId});

    recruitedRole.clear();
    recruitedItem.clear();
    recruitedList.clear();
    CharacterManager& roles = CharacterManager::Instance();
    for (const ItemIDNum& result : drawn) {
        const ItemConfig* item = ItemConfig::GetConfigByID(result.ID);
        if (!item || item->Type != RoleItemType) {
            Credit(result.ID, result.Num);
            recruitedList.emplace_back(result.ID, result.Num);
            continue;
        }
        // The test runs per result, after earlier ones have been unlocked, so a new role won twice
        // in one draw takes this branch once and the fragment path the second time.
        if (!roles.IsUnlockRole(item->Arg1)) {
            roles.UnlockRole(item->Arg1, true);
            recruitedRole.push_back(result.ID);
            recruitedList.emplace_back(result.ID, result.Num);
            continue;
        }
        // A role already owned, or won twice in this draw, is worth its fragments.
        const auto [fragId, perCard] = ItemManager::Instance().RoleFragments(item->Arg1);
        if (fragId <= 0 || perCard <= 0) {
            Log::Error(std::string(Owner) + ": role " + std::to_string(item->Arg1) + " has no fragments",
                       LogColor::red);
            recruitedList.emplace_back(result.ID, result.Num);
            continue;
        }
        // The list gets the fragments in place of the role card: a result with `Num` 2 at 10
        // fragments per card is credited and shown as 20 fragments.
        Credit(fragId, result.Num * perCard);
        recruitedList.emplace_back(fragId, result.Num * perCard);
    }
    // Roles are left out because new ones have their own pop-up through `recruitedRole`. An id
    // without a config row counts as a plain item and stays in.
    for (const ItemIDNum& pro : proItemList) {
        const ItemConfig* item = ItemConfig::GetConfigByID(pro.ID);
        if (!item || item->Type != RoleItemType) recruitedItem.push_back(pro.ID);
    }
    ItemManager::Instance().DelItem(*currency, *cost, true);
    SDKHelper::Instance().Dot(DotID::DelItem, {*currency, *cost, DotID::CombinationActivityGacha});
    return true;
}

// Works on copies because the chain waits for the player between steps, and a new `Settle` or the
// tab's end could change or destroy the member lists meanwhile.
engine::Routine ActivityGachaDraw::ShowGachaResult(std::function<void()> onListClosed) {
    const std::vector<int> roles = recruitedRole;
    const std::vector<int> rare = recruitedItem;
    const std::vector<ItemDataNum> list = recruitedList;
    for (int id : roles) {
        // The flag is shared with the callback, since a pop-up stays open when the chain is
        // stopped and may still call back after this routine's frame is gone.
        auto left = std::make_shared<bool>(false);
        const std::function<void(std::function<void()>)> onLeave = [left](std::function<void()>) { *left = true; };
        // Waiting on a pop-up that did not open would hang the chain, as nothing would set the
        // flag.
        if (!ShowStep(ResPath::UI::UINEWROLEUNLOCK, {id, onLeave})) continue;
        engine::WaitUntil leaving{[left] { return *left; }};
        co_await leaving;
    }
    for (int id : rare) {
        auto left = std::make_shared<bool>(false);
        // This pop-up is given a callback without parameters, unlike the role one, whose callback
        // receives a function and ignores it.
        const std::function<void()> onLeave = [left] { *left = true; };
        if (!ShowStep(UIRareItemGot::Path, {id, onLeave})) continue;
        engine::WaitUntil leaving{[left] { return *left; }};
        co_await leaving;
    }
    ShowStep(UICongratObtainingActivity::Path, {list, std::move(onListClosed)});
}

// The old chain is stopped before the handle is overwritten; afterwards nothing could reach it and
// two chains would open pop-ups side by side.
void ActivityGachaDraw::StartReveal(std::function<void()> onListClosed) {
    StopReveal();
    coGachaShowReward = GameDriver::Instance()->StartRoutine(ShowGachaResult(std::move(onListClosed)));
}

// May be called with no reveal running. The driver is checked because a tab can be destroyed after
// it.
void ActivityGachaDraw::StopReveal() {
    if (coGachaShowReward && GameDriver::HasInstance()) GameDriver::Instance()->StopRoutine(coGachaShowReward);
    coGachaShowReward = {};
}

// Holds a weak pointer, so the wrapper does not prolong the guard's life. An empty `fn` is
// accepted and does nothing.
std::function<void()> ActivityGachaDraw::WhileAlive(std::function<void()> fn) const {
    return [alive = std::weak_ptr<char>(alive_), fn = std::move(fn)] {
        if (alive.lock() && fn) fn();
    };
}
