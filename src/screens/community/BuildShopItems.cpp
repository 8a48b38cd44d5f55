/*
 * Resolves a row of one of three community shops into a ShopItemView and carries out the level-up
 * behind its button. Each class passes its own constant rules to the shared base, which then works
 * through two overrides: Resolve fills the view for a row, and Levelup asks the building's manager
 * for the step. Recycling and wish tree rows share one template, since both keep owned levels
 * apart from their item table. The hospital reads its state, cost and texts from its manager
 * instead. A false from Resolve means the view must not be used, because its id and level may
 * already be written.
 */
#include "screens/community/BuildShopItems.h"

#include <iterator>

#include "config/PreWarBuffConfig.h"
#include "config/PropConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/HospitalManager.h"
#include "data/community/RecyclingManager.h"
#include "data/community/WishTreeManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/community/BuffTexts.h"

namespace {

// The four flags are matched by position and share one type, so exchanging two of them would still
// compile.
const ElementBuildShopItem::Rules HospitalRules{
    HospitalManager::ID, HospitalManager::HospitalCostID, DotID::ClinicUpgrade, true, true, false, true};
const ElementBuildShopItem::Rules RecyclingRules{
    RecyclingManager::ID, RecyclingManager::RecyclingCostID, DotID::Build_RecuclingPropUp, false, false, true, false};
const ElementBuildShopItem::Rules WishTreeRules{
    WishTreeManager::ID, WishTreeManager::WarBuffCostID, DotID::Build_WarPreBuffUp, false, false, true, true};

/// The step state of an item sold up to `MaxLevel` (recycling, wish tree).
int StepState(int level, int maxLevel, int buildingLevel, int unlockLevel) {
    // The top is tested before the gate, so a finished item never shows as locked. With a top of
    // 3, level 3 gives -1 whatever the building; level 1 with an unlock level of 2 gives 0 in a
    // level 1 building and 1 in a level 2 building.
    if (level >= maxLevel) return -1;
    return buildingLevel < unlockLevel ? 0 : 1;
}

/// The view of row `row` of a `PropConfig`-shaped table whose owned levels `owned` holds;
/// `levelRow(id, level)` is the manager's level row lookup.
template <class Cfg, class Owned, class LevelRow>
bool ResolveOwned(int row, const Owned& owned, int buildingLevel, LevelRow levelRow, bool wishTree, ShopItemView& view) {
    const auto& rows = Cfg::ConfigList();
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    const Cfg& item = *rows[static_cast<std::size_t>(row)];
    // An item that was never bought has no entry, which counts as level 0.
    const int* owns = owned.TryGet(item.ID);
    view.id = item.ID;
    view.level = owns ? *owns : 0;
    // The row of the level already owned holds the price and the gate of the step to the next
    // level.
    const auto* step = levelRow(item.ID, view.level);
    if (!step) return false;
    view.state = StepState(view.level, item.MaxLevel, buildingLevel, step->UnlockLevel);
    view.cost = step->Cost;
    view.unlockLevel = step->UnlockLevel;
    view.title = owns ? ElementBuildShopItem::RaiseTitle : ElementBuildShopItem::FirstTitle;
    view.name = Formula::GetLanguage(item.Name);
    view.icon = IconSprites::Get(wishTree ? BuffTexts::LastSegment(item.Icon) : item.Icon);
    view.detail = BuffTexts::Describe(item.Des, item.BuffID, step->BuffLevel, item.ID, wishTree);
    return true;
}

}  // namespace

ElementBuildHospital_Item::ElementBuildHospital_Item() : ElementBuildShopItem(HospitalRules) {}

bool ElementBuildHospital_Item::Resolve(int row, ShopItemView& view) const {
    const HospitalManager& hospital = HospitalManager::Instance();
    const auto& table = hospital.BuildAttribCFG;
    if (row < 0 || row >= static_cast<int>(table.size())) return false;
    // Rows follow the table's own iteration order. The range check above must come first, as
    // advancing an iterator past the end is undefined.
    view.id = std::next(table.begin(), row)->first;
    view.level = hospital.AttribLevel(view.id);
    const HospitalManager::Row* shown = hospital.GetBuildAttribCFG(view.id, view.level);
    if (!shown) {
        Log::Error("Error....", LogColor::green);
        return false;
    }
    view.state = hospital.IsAttribCanLevelup(view.id, view.level).first;
    view.cost = shown->Cost;
    view.unlockLevel = shown->UnlockLevel;
    view.title = view.level == 0 ? FirstTitle : RaiseTitle;
    view.name = Formula::GetLanguage(shown->Name);
    view.icon = IconSprites::Get(shown->Icon);
    // The effect is read one buff level below the row's: a row with BuffLevel 2 is described at 1.
    view.detail = BuffTexts::Describe(shown->Des, shown->BuffID, shown->BuffLevel - 1, 0, true);
    return true;
}

int ElementBuildHospital_Item::Levelup(int id) {
    HospitalManager& hospital = HospitalManager::Instance();
    hospital.BuildAttribLevelup(id);
    // The level is read back from the manager, not computed, so a call that raised nothing returns
    // the old level.
    return hospital.AttribLevel(id);
}

ElementBuildRecycling_Item::ElementBuildRecycling_Item() : ElementBuildShopItem(RecyclingRules) {}

bool ElementBuildRecycling_Item::Resolve(int row, ShopItemView& view) const {
    const RecyclingManager& station = RecyclingManager::Instance();
    const RecyclingLocalData* data = station.LocalData();
    if (!data) return false;
    return ResolveOwned<PropConfig>(
        row, data->PropLevelDic, station.Level(), [&](int id, int level) { return station.GetBuildPropLevelCFG(id, level); },
        false, view);
}

int ElementBuildRecycling_Item::Levelup(int id) {
    RecyclingManager& station = RecyclingManager::Instance();
    station.BuildPropLevelup(id);
    return station.PropLevel(id);
}

ElementBuildWishTree_Item::ElementBuildWishTree_Item() : ElementBuildShopItem(WishTreeRules) {}

bool ElementBuildWishTree_Item::Resolve(int row, ShopItemView& view) const {
    const WishTreeManager& tree = WishTreeManager::Instance();
    const WishTreeLocalData* data = tree.LocalData();
    if (!data) return false;
    // The true flag sends the icon through LastSegment and asks for the effect text without signs;
    // the recycling station passes false.
    return ResolveOwned<PreWarBuffConfig>(
        row, data->PreWarBuffLevelDic, tree.Level(),
        [&](int id, int level) { return tree.GetBuildPreWarBuffLevelCFG(id, level); }, true, view);
}

int ElementBuildWishTree_Item::Levelup(int id) {
    WishTreeManager& tree = WishTreeManager::Instance();
    tree.BuildPreWarBuffLevelup(id);
    return tree.BuffLevel(id);
}
