#include "data/DataManager.h"

#include "data/account/AccountManager.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/EquipmentManager.h"
#include "data/roles/FriendManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/GuideManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/trading/QiHuoManager.h"
#include "data/roles/SkillManager.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GachaManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/community/BankManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/GooseRocManager.h"
#include "data/community/HospitalManager.h"
#include "data/community/HouseManager.h"
#include "data/community/RecyclingManager.h"
#include "data/community/TempleFairManager.h"
#include "data/community/TrapManager.h"
#include "data/community/TurntableManager.h"
#include "data/community/WishTreeManager.h"
#include "data/community/WoodshedManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/shop/RecruitNewManager.h"
#include "data/shop/ShopDataManager.h"
#include "data/shop/ShopNewManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskDataManager.h"

namespace {

// T must derive from IFuncDataManager and offer a static Instance that gives a reference to a
// lasting object. The accessor captures nothing, as T is fixed when it is compiled.
template <class T>
DataManager::ManagerAccess Access() {
    // The return type is spelled out because a plain lambda would deduce T by value, and the slot
    // would then not refer to the manager itself. Instance runs only when the accessor is called,
    // so building the table touches no manager.
    return []() -> IFuncDataManager& { return T::Instance(); };
}

}  // namespace

// Built on the first call and kept for the rest of the run, so FillSlots can hold a reference to
// it. A new manager needs a higher LocalDataManagerCount, a name and an entry at the same index.
// One entry too many does not compile, but one too few leaves the last function empty, and calling
// that throws std::bad_function_call.
const std::array<DataManager::ManagerAccess, DataManager::LocalDataManagerCount + 1>& DataManager::OwnManagers() {
    // Slot order: the names of `LocalDataManagerNames`, then the instance entry manager.
    static const std::array<ManagerAccess, LocalDataManagerCount + 1> managers{
        Access<AccountManager>(),
        Access<FuncRecordManager>(),
        Access<AchievementManager>(),
        Access<AdFreeManager>(),
        Access<BankManager>(),
        Access<BuffManager>(),
        Access<CharacterManager>(),
        Access<CharFragInstanceManager>(),
        Access<CommunityManager>(),
        Access<DebuffInstanceManager>(),
        Access<EquipmentManager>(),
        Access<ExpeditionInstanceManager>(),
        Access<FriendManager>(),
        Access<GachaManager>(),
        Access<GachaByTotalTimesManager>(),
        Access<GiftPackByPoolManager>(),
        Access<GooseRocManager>(),
        Access<GrowPackManager>(),
        Access<GuideManager>(),
        Access<HospitalManager>(),
        Access<HouseManager>(),
        Access<IapManager>(),
        Access<ItemManager>(),
        Access<MainLevelManager>(),
        Access<MinerManager>(),
        Access<MonthlyCardManager>(),
        Access<OpenFuncManager>(),
        Access<PassRewardsManager>(),
        Access<PassRewardsByPoolManager>(),
        Access<PiggyBankManager>(),
        Access<QiHuoManager>(),
        Access<RecruitNewManager>(),
        Access<RecyclingManager>(),
        Access<ShopDataManager>(),
        Access<ShopNewManager>(),
        Access<SkillManager>(),
        Access<StageTreasureChestTaskManager>(),
        Access<TaskByPoolManager>(),
        Access<TaskDataManager>(),
        Access<TempleFairManager>(),
        Access<TrapManager>(),
        Access<TrialLevelManager>(),
        Access<TurntableManager>(),
        Access<WantedTaskManager>(),
        Access<ZarnetActivityManager>(),
        Access<WeekSignManager>(),
        Access<WishTreeManager>(),
        Access<WoodshedManager>(),
        Access<InstanceManager>(),
    };
    return managers;
}
