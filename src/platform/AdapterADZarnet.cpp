/*
 * Shows rewarded adverts through Java and reports to the caller whether the reward was earned.
 * ShowRewarded records the caller's callback under the placement id once Java accepts the advert,
 * and starts a timer for it. Whichever comes first, the outcome or the timer, removes the entry
 * and runs the callback, so the other one finds nothing to answer. Ids must be free to be shown
 * again, and a ticket per showing keeps an old timer away from a newer advert.
 */
#include "platform/AdapterADZarnet.h"

#include <exception>

#include "engine/core/Routine.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "platform/AndroidBridgeAdZarnet.h"
#include "platform/EngineBridgeAdZarnet.h"

namespace {

void Fail(const SdkBoolCallBack& callBack) {
    if (callBack) callBack(false);
}

// The id is taken by value because the coroutine outlives the call that starts it; a reference
// would dangle by the time the wait ends.
engine::Routine ExpireAfter(double seconds, std::string id, std::uint64_t ticket) {
    co_await engine::WaitRealSeconds{seconds};
    AdapterADZarnet::Instance().Expire(id, ticket);
}

}  // namespace

const char* AdapterADZarnet::ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::NOT_DISPLAY: return "NOT_DISPLAY";
        case ShowResult::HIDDEN_REWARD: return "HIDDEN_REWARD";
        case ShowResult::HIDDEN_NO_REWARD: return "HIDDEN_NO_REWARD";
    }
    // Reached only by a value outside the enum, for instance one cast from an integer.
    return "UNKNOWN";
}

void AdapterADZarnet::Install(SdkBoolCallBack callBack) {
    Log::Info("AdapterADZarnet Install", LogColor::green);
    m_callBackDic = std::make_unique<std::map<std::string, CallBackInfo>>();
    EngineBridgeAdZarnet::CreateListener();
    if (callBack) callBack(true);
}

void AdapterADZarnet::Uninstall() {
    Log::Info("AdapterADZarnet Uninstall", LogColor::green);
    EngineBridgeAdZarnet::DestroyListener();
    m_callBackDic.reset();
}

void AdapterADZarnet::ShowRewarded(SdkBoolCallBack callBack, std::string id, std::string extra) {
    Log::Info("AdapterADZarnet ShowRewarded: " + id + " begin", LogColor::green);
    if (!m_callBackDic) {
        Log::Warning("AdapterADZarnet ShowRewarded end: not installed " + id, LogColor::yellow);
        Fail(callBack);
        return;
    }
    // Outcomes carry nothing but the placement id, so two adverts under one id could not be told
    // apart. The first keeps its entry.
    if (m_callBackDic->contains(id)) {
        Log::Warning("AdapterADZarnet ShowRewarded end: duplicated " + id, LogColor::yellow);
        Fail(callBack);
        return;
    }
    bool shown = false;
    try {
        // Nothing is recorded until Java has accepted the advert, so the error and refusal paths
        // have no entry to undo.
        shown = AndroidBridgeAdZarnet::ShowAd(id);
    } catch (const std::exception& e) {
        Log::Error("AdapterADZarnet ShowRewarded end: java error " + id + ", " + e.what(), LogColor::red);
        Fail(callBack);
        return;
    }
    if (!shown) {
        Log::Warning("AdapterADZarnet ShowRewarded end: not displayed " + id, LogColor::yellow);
        Fail(callBack);
        return;
    }
    // Counting starts at 1 and goes on across installs. If placement "5" ends with ticket 1 and is
    // shown again with ticket 2, the timer of ticket 1 finds a mismatch and leaves the new advert
    // alone.
    std::uint64_t ticket = ++nextTicket_;
    m_callBackDic->emplace(id, CallBackInfo{std::move(callBack), std::move(extra), ticket});
    GameDriver::Instance()->StartRoutine(ExpireAfter(rewardedTimeoutSeconds, id, ticket));
}

void AdapterADZarnet::OnShowRewardedResult(const std::string& id, ShowResult result) {
    auto it = m_callBackDic ? m_callBackDic->find(id) : std::map<std::string, CallBackInfo>::iterator{};
    // The null test must stay first: without a map the iterator is only a placeholder and must not
    // be compared or used.
    if (!m_callBackDic || it == m_callBackDic->end()) {
        Log::ErrorF("AdapterADZarnet ShowRewarded end: no callback found {0},{1}", id, std::string(ResultName(result)));
        return;
    }
    SdkBoolCallBack callBack = std::move(it->second.callBack);
    const char* line = result == ShowResult::HIDDEN_REWARD      ? "AdapterADZarnet ShowRewarded end: success  "
                       : result == ShowResult::HIDDEN_NO_REWARD ? "AdapterADZarnet ShowRewarded end: no reward  "
                                                                : "AdapterADZarnet ShowRewarded end: not displayed final ";
    Log::Info(line + id, LogColor::green);
    // The entry goes before the callback runs, so the callback may show the same placement again
    // without being refused as a duplicate.
    m_callBackDic->erase(it);
    if (callBack) callBack(result == ShowResult::HIDDEN_REWARD);
}

void AdapterADZarnet::Expire(const std::string& id, std::uint64_t ticket) {
    if (!m_callBackDic) return;
    auto it = m_callBackDic->find(id);
    if (it == m_callBackDic->end() || it->second.ticket != ticket) return;
    Log::Warning("AdapterADZarnet ShowRewarded end: timed out " + id, LogColor::yellow);
    SdkBoolCallBack callBack = std::move(it->second.callBack);
    m_callBackDic->erase(it);
    Fail(callBack);
}
