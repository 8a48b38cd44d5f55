#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/items/ItemManager.h"
#include "data/offers/GrowPack.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/MsgManager.h"

struct GrowPacksConfig;

namespace NuvoFramework::Persistent {

/// The grow packs' offers.
struct GrowPackLocalData : LocalDataRecord<GrowPackLocalData> {
    using Self = GrowPackLocalData;
    /// Pack id to the end of its offer (game-clock seconds), written once when it unlocks.
    std::map<int, std::int64_t> unLockTimeDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(unLockTimeDic))
};

/// Decides when each grow pack's offer starts, notices when one runs out and lists those
/// on offer by kind. It credits nothing: the pack screens grant the rewards, and the
/// purchase records make a pack sold out. Main thread only.
class GrowPackManager : public BaseFuncManager<GrowPackManager, GrowPackLocalData> {
public:
    using PackList = std::vector<std::shared_ptr<GrowPack>>;
    /// The grow packs' feature; the home page shows the role-pack button while it is open.
    static constexpr int FUNC_ID = 135;

    /// One pack per table row in table order, from one frame after `Install` to `Uninstall`.
    PackList growPackList;
    /// Raised whenever what is on offer may have changed.
    engine::Delegate<void()> OnGrowPackDataChanged;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}
    /// The start-up step: builds the pack list, runs the unlock pass and raises the event.
    void InitData();

    /// Role and legend role packs on offer: the legend packs by end, then the role packs by end.
    PackList ActivePackList() const;
    /// The pack of `ActivePackList` that ends first; null when there is none.
    std::shared_ptr<GrowPack> ExpireFirst() const;
    /// Resource packs on offer by end, the first of each exclusion group kept.
    PackList ActiveResoucePackList() const;
    /// Chapter packs on offer by end, the first of each exclusion group kept.
    PackList ActiveChapterPackList() const;

    /// The pack screens' call after a purchase's rewards were shown.
    void PurchasedPack(const GrowPack& pack);
    /// Reports one pack that ran out.
    void ExpirePack(GrowPack& pack);
    /// The unlock pass: starts the offer of every row whose rules hold; true when one started.
    bool TryToUnlockPacks();
    /// The pass of the bus triggers: not before the pack list exists, and the event only
    /// when a pack unlocked.
    void TryToUnlockPacks(MsgArgs* args);
    /// The unlock test of one row.
    bool IsUnlockPackConfig(const GrowPacksConfig& row) const;

    bool IsUnlockId(int id) const;
    /// The end of the pack's offer, or -1 while it is locked.
    std::int64_t EndTimeOf(int id) const;

    /// The expiry watch, every frame: reports the first pack that ran out.
    void Update();
    void RefreshFuncOpen(MsgArgs* args);
    void RefreshIapPriceReady(MsgArgs* args);
    void OnItemNumChanged(int id, int num);
    void OnSkillEvolution();

private:
    GrowPackLocalData& Data();
    void Unlisten();
    engine::Routine Init();
    bool PassesUnlockRule(const GrowPacksConfig& row) const;
    bool PassesUnlockRuleExtra(const GrowPacksConfig& row) const;
    int CountOfType(int type, bool (GrowPack::*state)() const) const;
    PackList OnOffer(GrowPackType type) const;

    MsgManager::Handler funcOpen_ = MsgManager::MsgDelegate::Bind(this, &GrowPackManager::RefreshFuncOpen);
    MsgManager::Handler unlockPass_ = MsgManager::MsgDelegate::Make([this](MsgArgs* a) { TryToUnlockPacks(a); });
    MsgManager::Handler priceReady_ = MsgManager::MsgDelegate::Bind(this, &GrowPackManager::RefreshIapPriceReady);
    ItemManager::ItemListener::Handler itemChanged_ =
        ItemManager::ItemListener::Bind(this, &GrowPackManager::OnItemNumChanged);
    engine::HandlerKey evolutionKey_{};
    engine::HandlerKey updateKey_{};
    engine::RoutineHandle init_{};
    bool installed_ = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GrowPackLocalData;
using NuvoFramework::Persistent::GrowPackManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::GrowPackManager);
