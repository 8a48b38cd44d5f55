// The choose-able fragment pack: fragments of the role qualities the current row offers,
// each quality with its own discount, count and store product.
#include <algorithm>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/shop/ShopNewManager.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr int RoleFragmentType = 1;

// A fragment item names its role in `Arg1`; an unknown item gives role 0.
int RoleOf(int frag) {
    const ItemConfig* item = ItemConfig::GetConfigByID(frag);
    return item ? item->Arg1 : 0;
}
}  // namespace

int ShopNewManager::FragQuality(int frag) {
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(RoleOf(frag), -1);
    return role ? role->Quality : -1;
}

const std::map<int, std::vector<int>>& ShopNewManager::CurCatByQualityFragDic() {
    // An empty dictionary doubles as the "not built" mark, so a row that matches no fragment is
    // scanned again on every call. Once filled, the lists keep their order even when a role is
    // unlocked, until `OnNewDropConfigChanged` clears them for a new row.
    if (!catByQualityFragDic.empty() || !_curChooseAbleFragConfig) return catByQualityFragDic;
    const config::IntList& offered = _curChooseAbleFragConfig->FragRoleQulity;
    for (const ItemConfig* item : ItemConfig::ConfigList()) {
        // Fragments whose role is not in the role table are left out.
        if (item->Type != RoleFragmentType || !RoleTypeConfig::ConfigDic().TryGet(item->Arg1)) continue;
        const int quality = FragQuality(item->ID);
        if (std::find(offered.begin(), offered.end(), quality) != offered.end())
            catByQualityFragDic[quality].push_back(item->ID);
    }
    CharacterManager& roles = CharacterManager::Instance();
    // Owned roles first, then the role order; as a key, so the order is strict for any `Sort`.
    auto key = [&roles](int frag) {
        const int role = RoleOf(frag);
        RoleTypeConfig* const* type = RoleTypeConfig::ConfigDic().TryGet(role);
        // Pairs compare by their first part, so ownership outweighs `Sort`: an owned role with
        // `Sort` 3 gives {0, 3} and comes before an unowned one with `Sort` 1, {1, 1}.
        return std::pair{roles.IsUnlockRole(role) ? 0 : 1, type ? (*type)->Sort : 0};
    };
    for (auto& [quality, frags] : catByQualityFragDic)
        std::stable_sort(frags.begin(), frags.end(), [&key](int a, int b) { return key(a) < key(b); });
    return catByQualityFragDic;
}

bool ShopNewManager::HasFragRoleUnlocked() {
    CharacterManager& roles = CharacterManager::Instance();
    for (const auto& [quality, frags] : CurCatByQualityFragDic())
        for (int frag : frags)
            if (roles.IsUnlockRole(RoleOf(frag))) return true;
    // Ownership is asked for live, so the answer is current even while the cached order is not.
    return false;
}

// The position found here also indexes `Discount`, `FragNum` and `PackID`, which run parallel to
// the qualities. With qualities 2;4 and discounts 50;40, a quality 4 fragment has index 1 and
// discount 40.
int ShopNewManager::GetFragIndexInConfig(int frag) {
    if (!_curChooseAbleFragConfig) return -1;
    const config::IntList& offered = _curChooseAbleFragConfig->FragRoleQulity;
    const auto at = std::find(offered.begin(), offered.end(), FragQuality(frag));
    return at == offered.end() ? -1 : static_cast<int>(at - offered.begin());
}

namespace {
std::optional<int> At(const config::IntList& list, int index) {
    // Guards against a parallel list that is shorter than the quality list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

int ShopNewManager::GetFragDiscount(int frag) {
    const int index = GetFragIndexInConfig(frag);
    // An index of 0 or more implies a current row, since a null row gives -1, so the dereference
    // needs no check of its own.
    return index < 0 ? 0 : At(_curChooseAbleFragConfig->Discount, index).value_or(0);
}

int ShopNewManager::GetFragNum(int frag) {
    const int index = GetFragIndexInConfig(frag);
    return index < 0 ? 0 : At(_curChooseAbleFragConfig->FragNum, index).value_or(0);
}

IapManager::ProductPtr ShopNewManager::GetFragIapProduct(int frag) {
    const int index = GetFragIndexInConfig(frag);
    const std::optional<int> pack = index < 0 ? std::nullopt : At(_curChooseAbleFragConfig->PackID, index);
    if (!pack) return nullptr;
    // The pack ID may be in the row without the store knowing it; that also gives null.
    const IapManager::ProductPtr* product = IapManager::Instance().ProductsDic().TryGet(*pack);
    return product ? *product : nullptr;
}

}  // namespace NuvoFramework::Persistent
