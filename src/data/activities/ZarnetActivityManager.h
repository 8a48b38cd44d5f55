#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/activities/ZarnetIapDiamondsActivity.h"
#include "data/activities/ZarnetIapDiscountActivity.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the server activities.
struct ZarnetActivityLocalData : LocalDataRecord<ZarnetActivityLocalData> {
    using Self = ZarnetActivityLocalData;
    /// The JSON of each stored activity, in list order.
    std::vector<std::string> activityRecordList;
    /// Featured roles of ended single-character activities.
    std::vector<int> charActivityHisRecList;
    HD_JSON_FIELDS(HD_JSON_FIELD(activityRecordList), HD_JSON_FIELD(charActivityHisRecList))
};

/// The activities the platform announces: requested by kind, merged into the saved list
/// by instance, their flags following the clock, and requested again every few minutes.
/// Main thread only.
class ZarnetActivityManager : public BaseFuncManager<ZarnetActivityManager, ZarnetActivityLocalData> {
public:
    using CombinationList = std::vector<std::shared_ptr<ZarnetCombinationActivity>>;
    /// Seconds after the last request before the tick asks again.
    static constexpr std::int64_t RequestIntervalSeconds = 300;

    /// Raised when an activity starts, ends or notifies a change.
    engine::Delegate<void(ZarnetActivity&)> OnActivityStateChanged;
    /// Raised after each merge of a non-empty reply.
    engine::Delegate<void()> OnActivityDataListChanged;
    /// The stored activities, each of its kind's class.
    std::vector<ZarnetActivityPtr> activityRecordList;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override;

    /// Asks the platform for the three kinds.
    void GetActivity();
    bool IsGetActivityAllEnd() const { return getActivityResponseCount == 0; }
    int GetActivityResponseCount() const { return getActivityResponseCount; }

    /// The first running diamonds activity, or null.
    ZarnetIapDiamondsActivity* IapDiamondsActivity();
    /// The running combination activities by end time; callers still test `IsActive`.
    const CombinationList& CombinationActivityList();
    /// The running discount activity of the card `id`, or null.
    ZarnetIapDiscountActivity* GetDiscountActivity(int id);
    /// Whether the role's single-character activity has ended; false while no record is loaded.
    bool HasParticipateCharActivity(int roleId) const;

    /// An active combination activity's pass tier sold as the product and not bought yet.
    struct PassTier {
        PassRewardByPool* pass = nullptr;
        int tier = -1;
    };
    PassTier FindPassTierOnSale(int productId);
    /// An active combination activity's in-app gift pack priced with the product that can
    /// still be bought, or null.
    PoolGiftPack* FindGiftPackOnSale(int productId);

    /// Game-info strings over the running activities, joined with "|".
    std::string GetActivityTags() const;
    std::string GetCombinationActivityPassRewardLevels() const;
    std::string GetCombinationActivityPassRewardExps() const;
    std::string GetCombinationActivityGachaCount() const;

    /// Rewrites the saved list from the stored activities.
    void Save();
    /// Forgets the look-ups of `kind` (1, 3 or 4), for a stored list changed in place.
    void DropCache(int kind);

private:
    void Update();
    void Load();
    void OnReply(int kind, bool ok, const std::string& text);
    /// The reply's activities of `kind`; none (logged) when the text is not a list of them.
    std::optional<std::vector<ZarnetActivityPtr>> CreateFilterSrcList(int kind, const std::string& text) const;
    void UpdateLocalActivity(const std::vector<ZarnetActivityPtr>& fresh, const std::vector<ZarnetActivityPtr>& local);
    void TryToAddCharActivityHis(const ZarnetActivity& activity);

    std::shared_ptr<ZarnetIapDiamondsActivity> _IapDiamondsActivity;
    std::optional<CombinationList> _CombinationActivityList;
    std::optional<std::map<int, std::shared_ptr<ZarnetIapDiscountActivity>>> _IapDiscountActivityDic;
    int getActivityResponseCount = 0;
    /// Whole seconds, so the interval holds at present-day stamps; none before the first request.
    std::optional<std::int64_t> m_lastRequestActivityTime;
    /// Saved texts that could not be read, kept in the save as they were.
    std::vector<std::string> unreadRecords;
    std::optional<engine::HandlerKey> updateKey;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivity;
using NuvoFramework::Persistent::ZarnetActivityLocalData;
using NuvoFramework::Persistent::ZarnetActivityManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::ZarnetActivityManager);
