/*
 * Holds the behaviour shared by the activity kinds: taking over fresh data, deriving the four
 * state flags from the clock and reading arguments out of the content. An update runs through
 * Copy, which hands the content to the virtual OnContentChanged and then recomputes the flags.
 * Saving and change notices are passed on to the manager.
 */
#include "data/activities/ZarnetActivity.h"

#include <nlohmann/json.hpp>

#include "data/json/JsonMapper.h"
#include "data/activities/ZarnetActivityManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

bool ZarnetActivity::CanParticipateActivity(int) const { return IsStart && !IsEnd; }

void ZarnetActivity::OnUpdate(const ZarnetActivity& fresh) {
    const std::int64_t freshStart = fresh.startTime;
    // Kept before Copy overwrites it. With a stored end of 100, a fresh start of 150 resets the
    // profile, while a start of 100 or less keeps it.
    const std::int64_t oldEnd = endTime;
    Copy(fresh);
    if (freshStart > oldEnd) ResetProfile();
}

std::string ZarnetActivity::ToJson() const { return ::data::JsonMapper::ToJson(*this); }

void ZarnetActivity::Copy(const ZarnetActivity& other) {
    instanceID = other.instanceID;
    activityType = other.activityType;
    previewTime = other.previewTime;
    startTime = other.startTime;
    settlementTime = other.settlementTime;
    endTime = other.endTime;
    activityName = other.activityName;
    backgroudImg = other.backgroudImg;
    icon = other.icon;
    tag = other.tag;
    OnContentChanged(other.content);
    SetStates();
}

// The comparisons are strict, so at the exact second of startTime the activity has not started
// yet.
void ZarnetActivity::SetStates() {
    const std::int64_t now = TimeTools::GetTimeStamp();
    IsPreview = previewTime < now;
    IsStart = startTime < now;
    IsSettlement = settlementTime < now;
    IsEnd = endTime < now;
}

void ZarnetActivity::Save() const { ZarnetActivityManager::Instance().Save(); }

void ZarnetActivity::Notify() { ZarnetActivityManager::Instance().OnActivityStateChanged(*this); }

std::string ZarnetActivity::GetKey() const { return tag.empty() ? K_Args : tag + KeyJointChar + K_Args; }

// Steps over `index` separators, then cuts up to the next one or the end. For "13;1005;1004" and
// index 2, `from` goes 0, 3, 8 and the result is "1004".
std::string ZarnetActivity::GetValue(int index) const {
    auto it = content.find(GetKey());
    if (it == content.end() || index < 0) return {};
    std::size_t from = 0;
    for (int i = 0; i < index; ++i) {
        from = it->second.find(ArgsJointChar, from);
        if (from == std::string::npos) return {};
        ++from;
    }
    const std::size_t to = it->second.find(ArgsJointChar, from);
    return it->second.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The tag must be set first, since GetKey builds the key from it; types without a case end with
// empty content.
void ZarnetActivity::ChangeContent() {
    content.clear();
    switch (activityType) {
        case 4: content[GetKey()] = nlohmann::json{{"CombinationActivityConfigId", 1}}.dump(); break;
        case 3: content[GetKey()] = "-1;-1;-1"; break;
        case 2: content[GetKey()] = "-1"; break;
        default: break;
    }
}

}  // namespace NuvoFramework::Persistent
