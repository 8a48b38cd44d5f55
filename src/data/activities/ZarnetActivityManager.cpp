/*
 * Keeps the list of platform activities in step with the replies, the clock and the save.
 * GetActivity sends one request per kind; each reply passes through OnReply, is parsed and
 * filtered by CreateFilterSrcList, and is merged into activityRecordList by UpdateLocalActivity,
 * which saves and raises the list event. The per-frame Update repeats the request, turns flags on
 * and raises state events. The look-ups build per-kind caches from the running activities, and
 * these stay as built until DropCache or Uninstall. Load rebuilds the live list from the saved
 * texts.
 */
#include "data/activities/ZarnetActivityManager.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/CombinationActivityConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "data/account/AccountManager.h"
#include "data/json/JsonMapper.h"
#include "data/activities/ActivityFuncOwners.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "engine/core/ScratchList.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {

// Ties a kind number to its class: `from` builds the object out of a parsed reply element, `read`
// out of a saved text with the members of its own class.
struct KindClass {
    int kind;
    ZarnetActivityPtr (*from)(const ZarnetActivity&);
    ZarnetActivityPtr (*read)(std::string_view);
};

template <class K>
ZarnetActivityPtr From(const ZarnetActivity& element) {
    return std::make_shared<K>(element);
}

// Gives null when the text holds no value; an exception from the mapper passes through to the
// caller, and Load catches it.
template <class K>
ZarnetActivityPtr Read(std::string_view text) {
    std::optional<K> value = ::data::JsonMapper::ToObject<K>(text);
    return value ? std::make_shared<K>(std::move(*value)) : nullptr;
}

// In request order.
constexpr KindClass Kinds[] = {
    {1, From<ZarnetIapDiamondsActivity>, Read<ZarnetIapDiamondsActivity>},
    {3, From<ZarnetIapDiscountActivity>, Read<ZarnetIapDiscountActivity>},
    {4, From<ZarnetCombinationActivity>, Read<ZarnetCombinationActivity>},
};

// Null for a kind without a row, such as 2; callers use that to leave such activities out.
const KindClass* KindOf(int kind) {
    for (const KindClass& k : Kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Looks at the flags and not at the clock, so the answer is as recent as the last SetStates or
// tick.
bool Running(const ZarnetActivity& a) { return a.IsStart && !a.IsEnd; }

bool HasId(const std::vector<ZarnetActivityPtr>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& a) { return a->instanceID == id; });
}

// Joins the texts of the running activities; `value` returns no value to leave an activity out
// entirely. The separator depends on `any` and not on `joined` being empty, so an empty first text
// keeps its place: "" and "5" give "|5".
template <class Value>
std::string JoinRunning(const std::vector<ZarnetActivityPtr>& list, Value value) {
    std::string joined;
    bool any = false;
    for (const auto& activity : list) {
        if (!Running(*activity)) continue;
        std::optional<std::string> text = value(*activity);
        if (!text) continue;
        if (any) joined += ZarnetActivity::KeyJointChar;
        joined += *text;
        any = true;
    }
    return joined;
}

// Activities of other classes are left out through the same empty optional, so they add no
// separator.
template <class Value>
std::string JoinCombination(const std::vector<ZarnetActivityPtr>& list, Value value) {
    return JoinRunning(list, [&value](const ZarnetActivity& a) -> std::optional<std::string> {
        const auto* combination = dynamic_cast<const ZarnetCombinationActivity*>(&a);
        return combination ? value(*combination) : std::nullopt;
    });
}

}  // namespace

void ZarnetActivityManager::Install() {
    // The key doubles as the installed mark: a second Install does not register the tick twice.
    if (!updateKey) updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { Update(); });
    StatisticSources& statistics = StatisticSources::Instance();
    // These callbacks look the manager up when they are asked, so they hold no pointer to it.
    statistics.ActivityTags = [] { return Instance().GetActivityTags(); };
    statistics.CombinationActivityPassRewardLevels = [] { return Instance().GetCombinationActivityPassRewardLevels(); };
    statistics.CombinationActivityPassRewardExps = [] { return Instance().GetCombinationActivityPassRewardExps(); };
    statistics.CombinationActivityGachaCount = [] { return Instance().GetCombinationActivityGachaCount(); };
    Load();
}

// Clears the live state but leaves _localData alone, so a later Install loads the same saved
// activities again.
void ZarnetActivityManager::Uninstall() {
    // HasInstance is asked first so that taking the handler off does not call for a driver that is
    // already gone.
    if (updateKey && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(*updateKey);
    updateKey.reset();
    _IapDiamondsActivity.reset();
    _CombinationActivityList.reset();
    _IapDiscountActivityDic.reset();
    activityRecordList.clear();
    unreadRecords.clear();
    ActivityFuncOwners::Instance().Clear();
    OnActivityStateChanged.Clear();
    OnActivityDataListChanged.Clear();
    m_lastRequestActivityTime.reset();
}

void ZarnetActivityManager::UpVersion() {
    // Saves before version 15 hold activities in a form no longer read.
    if (!_localData || !AccountManager::Instance().IsLastVersionAtMost(14)) return;
    // The saved texts, the unread texts and the live objects go together, because Save rebuilds
    // the first from the other two and would bring old entries back. The history of featured roles
    // is kept.
    _localData->activityRecordList.clear();
    unreadRecords.clear();
    activityRecordList.clear();
    _localData->SaveFlag();
}

void ZarnetActivityManager::GetActivity() {
    // Set before the requests go out, because a busy answer can arrive inside the call and must
    // already find something to count down. A repeated call sets the count to three again; it does
    // not add to it.
    getActivityResponseCount = static_cast<int>(std::size(Kinds));
    const std::string user = AccountManager::Instance().UserServerId;
    for (const KindClass& k : Kinds)
        SDKHelper::Instance().GetActivity(std::to_string(k.kind), user, [this, kind = k.kind](bool ok, const std::string& text) {
            OnReply(kind, ok, text);
        });
    // Restarts the interval the tick measures, whoever made the request.
    m_lastRequestActivityTime = TimeTools::GetTimeStamp();
}

// Each reply counts as an answer, even a failed or unreadable one, so the request can end. After
// that a failure or unreadable text changes nothing, an empty result drops the kind's cache but
// keeps its activities, and a filled one is merged.
void ZarnetActivityManager::OnReply(int kind, bool ok, const std::string& text) {
    // A late reply to a request that a retry already counted as busy must not go below none.
    if (getActivityResponseCount > 0) --getActivityResponseCount;
    if (!ok) return;
    // Read first: a reply that cannot be read must not cost the readers what they hold.
    std::optional<std::vector<ZarnetActivityPtr>> fresh = CreateFilterSrcList(kind, text);
    if (!fresh) return;
    DropCache(kind);
    // This also covers a list whose elements all belong to other kinds. Going on would treat each
    // stored activity of the kind as no longer listed and remove it.
    if (fresh->empty()) return;
    // A separate list of the kind's stored activities, because the merge erases from and appends
    // to activityRecordList while it walks this one.
    std::vector<ZarnetActivityPtr> local;
    for (const auto& activity : activityRecordList)
        if (activity->activityType == kind) local.push_back(activity);
    UpdateLocalActivity(*fresh, local);
}

// The next look-up builds its cache anew. The caches share ownership, so dropping one can release
// an activity already removed from the list; a raw pointer from an earlier look-up must not be
// used past this point.
void ZarnetActivityManager::DropCache(int kind) {
    switch (kind) {
        case 1: _IapDiamondsActivity.reset(); break;
        case 3: _IapDiscountActivityDic.reset(); break;
        case 4: _CombinationActivityList.reset(); break;
        default: break;
    }
}

// The two empty outcomes differ: nullopt means the text could not be read and the caller must
// leave everything alone, while an empty list is a valid answer. "{}" gives nullopt, "[]" gives an
// empty list.
std::optional<std::vector<ZarnetActivityPtr>> ZarnetActivityManager::CreateFilterSrcList(int kind,
                                                                                      const std::string& text) const {
    std::optional<std::vector<ZarnetActivity>> parsed;
    try {
        // Thrown inside the try so that a wrong outer shape is logged and refused in the same way
        // as an element that cannot be read.
        if (std::optional<::data::JsonValue> j = ::data::JsonMapper::Parse(text); j && !j->is_array())
            throw ::data::JsonReadError("not a list");
        parsed = ::data::JsonMapper::ToObject<std::vector<ZarnetActivity>>(text);
    } catch (const std::exception& e) {
        Log::Error("ZarnetActivityManager: activity reply of kind " + std::to_string(kind) +
                       " is not a list of activities, not merged: " + e.what(),
                   LogColor::red);
        return std::nullopt;
    }
    std::vector<ZarnetActivityPtr> fresh;
    if (!parsed) return fresh;
    const KindClass* k = KindOf(kind);
    // Another kind's element would be taken for new and stored twice.
    for (const ZarnetActivity& element : *parsed)
        if (k && element.activityType == kind) fresh.push_back(k->from(element));
    return fresh;
}

// Merges by instanceID in three passes over two fixed lists: stored ones not in the reply leave,
// unknown ones are added, the rest are updated. Stored 11 and 12 with a reply of 13 and 11 end as
// 11, 13: survivors keep their place and new ones go to the end.
void ZarnetActivityManager::UpdateLocalActivity(const std::vector<ZarnetActivityPtr>& fresh,
                                                const std::vector<ZarnetActivityPtr>& local) {
    for (const auto& activity : local) {
        if (HasId(fresh, activity->instanceID)) continue;
        // Last chance to record the role before the activity is gone; a role the tick has already
        // recorded is not added again.
        if (activity->IsEnd) TryToAddCharActivityHis(*activity);
        activity->OnRemove();
        std::erase(activityRecordList, activity);
    }
    for (const auto& activity : fresh) {
        if (HasId(local, activity->instanceID)) continue;
        activity->OnAdd();
        activityRecordList.push_back(activity);
    }
    // The stored object stays and takes over the fresh values, so pointers to it remain good and
    // its own progress lasts unless OnUpdate sees a new run.
    for (const auto& activity : local) {
        auto match = std::find_if(fresh.begin(), fresh.end(),
                                  [id = activity->instanceID](const auto& f) { return f->instanceID == id; });
        if (match != fresh.end()) activity->OnUpdate(**match);
    }
    // Saved before the event, so listeners find the list and the save in agreement.
    Save();
    OnActivityDataListChanged();
}

// Without a first request there is no stamp and the tick does not ask. The comparison is strict:
// 300 seconds after the last request nothing happens, at 301 a new one goes out.
void ZarnetActivityManager::Update() {
    if (m_lastRequestActivityTime && TimeTools::GetTimeStamp() - *m_lastRequestActivityTime > RequestIntervalSeconds)
        GetActivity();
    // A listener may change the list.
    engine::ScratchList<ZarnetActivityPtr> activities;
    // The copied shared pointers also keep an activity alive through its turn if a listener
    // removes it from the stored list.
    activities->assign(activityRecordList.begin(), activityRecordList.end());
    for (const auto& activity : *activities) {
        ZarnetActivity& a = *activity;
        if (!a.IsPreview && a.previewTime < TimeTools::GetTimeStamp()) a.IsPreview = true;
        // The flag test makes the event fire once per run, since the tick turns flags on but not
        // off; SetStates can clear them when an update brings new times. If start and end both
        // passed since the last frame, both events fire in this one, start first.
        if (!a.IsStart && a.startTime < TimeTools::GetTimeStamp()) {
            a.IsStart = true;
            OnActivityStateChanged(a);
        }
        if (!a.IsSettlement && a.settlementTime < TimeTools::GetTimeStamp()) a.IsSettlement = true;
        if (!a.IsEnd && a.endTime < TimeTools::GetTimeStamp()) {
            a.IsEnd = true;
            OnActivityStateChanged(a);
            // Comes after the event, so a listener that asks HasParticipateCharActivity during it
            // may still get false.
            TryToAddCharActivityHis(a);
        }
        a.OnGameUpdate();
    }
}

// Sorts the saved texts four ways: running or future ones go live, ended ones are dropped after
// their role is recorded, kinds without a class are dropped silently, and unreadable ones are set
// aside as text. The closing Save writes that outcome back.
void ZarnetActivityManager::Load() {
    activityRecordList.clear();
    unreadRecords.clear();
    ActivityFuncOwners::Instance().Clear();
    if (!_localData) return;
    std::vector<ZarnetActivityPtr> ended;
    for (const std::string& text : _localData->activityRecordList) {
        ZarnetActivityPtr activity;
        try {
            // Parsed once just for the type, because the class to read the text with depends on
            // it.
            const nlohmann::json j = nlohmann::json::parse(text);
            const auto type = j.find("activityType");
            if (type == j.end() || !type->is_number_integer()) throw ::data::JsonReadError("no activityType");
            const KindClass* k = KindOf(type->get<int>());
            // Not put into unreadRecords, so the Save at the end removes it from the stored list.
            if (!k) continue;  // a kind the game no longer runs
            activity = k->read(text);
            if (!activity) throw ::data::JsonReadError("null");
        } catch (const std::exception& e) {
            Log::Error(std::string("ZarnetActivityManager: saved activity unreadable, kept as it is: ") + e.what(),
                       LogColor::red);
            unreadRecords.push_back(text);
            continue;
        }
        // The flags are not part of the saved members, so they must be worked out before IsEnd is
        // tested.
        activity->SetStates();
        if (activity->IsEnd) {
            TryToAddCharActivityHis(*activity);
            ended.push_back(activity);
            continue;
        }
        activity->OnLoadAdd();
        activityRecordList.push_back(activity);
    }
    // After the live ones have claimed what they share, so that only the ended ones' own records go.
    for (const auto& activity : ended) activity->OnLoadEnded();
    Save();
}

// Writes the live activities first and the unread texts after them, so an unreadable entry moves
// behind the live ones after a load but keeps its exact text.
void ZarnetActivityManager::Save() {
    if (!_localData) return;
    std::vector<std::string>& saved = _localData->activityRecordList;
    saved.clear();
    for (const auto& activity : activityRecordList) saved.push_back(activity->ToJson());
    saved.insert(saved.end(), unreadRecords.begin(), unreadRecords.end());
    _localData->SaveFlag();
}

// Called from the tick, the merge and the load, so one activity may come by more than once; the
// search keeps each role in the list a single time. Only combination activities whose config row
// has OnlyActivity of 1 or more count.
void ZarnetActivityManager::TryToAddCharActivityHis(const ZarnetActivity& activity) {
    const auto* combination = dynamic_cast<const ZarnetCombinationActivity*>(&activity);
    const CombinationActivityConfig* config = combination ? combination->Config() : nullptr;
    if (!config || config->OnlyActivity < 1 || !_localData) return;
    std::vector<int>& history = _localData->charActivityHisRecList;
    if (std::find(history.begin(), history.end(), config->RoleID) != history.end()) return;
    history.push_back(config->RoleID);
    _localData->SaveFlag();
}

bool ZarnetActivityManager::HasParticipateCharActivity(int roleId) const {
    if (!_localData) return false;
    const auto& list = _localData->charActivityHisRecList;
    return std::find(list.begin(), list.end(), roleId) != list.end();
}

// Only a hit is cached: while nothing runs, each call searches again. Once cached, the activity is
// returned even after it has ended, until the kind's cache is dropped.
ZarnetIapDiamondsActivity* ZarnetActivityManager::IapDiamondsActivity() {
    if (!_IapDiamondsActivity)
        for (const auto& activity : activityRecordList)
            if (auto diamonds = std::dynamic_pointer_cast<ZarnetIapDiamondsActivity>(activity); diamonds && Running(*diamonds)) {
                _IapDiamondsActivity = diamonds;
                break;
            }
    return _IapDiamondsActivity.get();
}

const ZarnetActivityManager::CombinationList& ZarnetActivityManager::CombinationActivityList() {
    // An empty result is cached too, so an activity that starts later shows up only after the
    // cache is dropped.
    if (!_CombinationActivityList) {
        CombinationList& list = _CombinationActivityList.emplace();
        for (const auto& activity : activityRecordList)
            if (auto combination = std::dynamic_pointer_cast<ZarnetCombinationActivity>(activity);
                combination && Running(*combination))
                list.push_back(combination);
        // Earliest end first; equal end times keep the order of the stored list.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->endTime < b->endTime; });
    }
    return *_CombinationActivityList;
}

// When two running activities share an id, try_emplace keeps the first in list order and the later
// one is not reachable here.
ZarnetIapDiscountActivity* ZarnetActivityManager::GetDiscountActivity(int id) {
    if (!_IapDiscountActivityDic) {
        auto& dic = _IapDiscountActivityDic.emplace();
        for (const auto& activity : activityRecordList)
            if (auto discount = std::dynamic_pointer_cast<ZarnetIapDiscountActivity>(activity); discount && Running(*discount))
                dic.try_emplace(discount->Id(), discount);
    }
    auto it = _IapDiscountActivityDic->find(id);
    return it == _IapDiscountActivityDic->end() ? nullptr : it->second.get();
}

ZarnetActivityManager::PassTier ZarnetActivityManager::FindPassTierOnSale(int productId) {
    for (const auto& activity : CombinationActivityList()) {
        // Asked again here because the cached list may still hold an activity that has ended
        // since.
        PassRewardByPool* pass = activity->IsActive() ? activity->FuncPassReward() : nullptr;
        const PassRewardsByPoolConfig* config = pass ? pass->Config() : nullptr;
        if (!config) continue;
        const auto& packs = config->PackIds;
        for (std::size_t tier = 0; tier < packs.size(); ++tier)
            if (packs[tier] == productId && !pass->IsVipPurchased(static_cast<int>(tier)))
                return {pass, static_cast<int>(tier)};
    }
    // No match is a null pass with tier -1, so callers test `pass` before using the tier.
    return {};
}

// The result points into the activity's own pack list, so use it before that list can change.
PoolGiftPack* ZarnetActivityManager::FindGiftPackOnSale(int productId) {
    for (const auto& activity : CombinationActivityList()) {
        GiftPackByPool* packs = activity->IsActive() ? activity->FuncGiftPack() : nullptr;
        if (!packs) continue;
        for (PoolGiftPack& pack : packs->poolGiftPackList) {
            // A pack without a config row has no price to compare and is passed over.
            const GiftPackPoolConfig* row = pack.Config();
            if (row && pack.Type() == PoolGiftPackType::IAP && row->PackPrice == productId && pack.CanPurchase())
                return &pack;
        }
    }
    return nullptr;
}

std::string ZarnetActivityManager::GetActivityTags() const {
    return JoinRunning(activityRecordList, [](const ZarnetActivity& a) -> std::optional<std::string> {
        // Untagged activities are skipped, so "a", no tag and "b" give "a|b" and not "a||b".
        if (a.tag.empty()) return std::nullopt;
        return a.tag;
    });
}

std::string ZarnetActivityManager::GetCombinationActivityPassRewardLevels() const {
    return JoinCombination(activityRecordList, [](const ZarnetCombinationActivity& a) -> std::optional<std::string> {
        return std::to_string(a.GetCurPassRewardLevel());
    });
}

std::string ZarnetActivityManager::GetCombinationActivityPassRewardExps() const {
    return JoinCombination(activityRecordList, [](const ZarnetCombinationActivity& a) -> std::optional<std::string> {
        return std::to_string(a.GetProgress());
    });
}

std::string ZarnetActivityManager::GetCombinationActivityGachaCount() const {
    return JoinCombination(activityRecordList, [](const ZarnetCombinationActivity& a) -> std::optional<std::string> {
        const GachaByTotalTimes* gacha = a.FuncGacha();
        // A combination activity without a gacha adds no entry, so this string can have fewer
        // entries than the level and exp strings and must not be matched to them by position.
        if (!gacha) return std::nullopt;
        return std::to_string(gacha->gachaTotalCount);
    });
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::ZarnetActivityManager);
