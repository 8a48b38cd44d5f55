/*
 * Keeps the account's buffs as a map of id to expiry and answers what they add up to. Granting and
 * the queries by type and time first drop what has run out, so a stale entry is neither extended
 * nor summed. Grants and removals mark the record changed, and changes in what is held go out as
 * messages carrying the buff id.
 */
#include "data/account/BuffManager.h"

#include <algorithm>
#include <vector>

#include "config/ComBuffTP.h"
#include "config/CommonBuffConfig.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

void Send(int msg, int id) {
    MsgArgs args(MsgArgs::Array{id});
    MsgManager::Instance().Broadcast(msg, &args);
}

}  // namespace

// Creates the record on first use, so `_localData` may be dereferenced after this call.
std::map<int, std::int64_t>& BuffManager::Held() {
    if (!_localData) _localData = std::make_shared<BuffLocalData>();
    return _localData->ComBuffIDDic;
}

void BuffManager::AddComBuff(int id, std::int64_t seconds) {
    // Purging first makes an expired buff count as new: it starts again from now and broadcasts,
    // instead of extending an expiry in the past.
    CheckComBuff();
    const CommonBuffConfig* config = CommonBuffConfig::GetConfigByID(id);
    if (!config) return;
    if (seconds == 0) seconds = config->Time;
    auto& held = Held();
    // Must be read before `held[id]` below inserts the key.
    const bool wasHeld = held.contains(id);
    if (config->Time == -1) {
        held[id] = -1;
    } else {
        const std::int64_t now = TimeTools::GetTimeStamp();
        // With `Time` 3600 and `MaxTime` 7200, a second grant at the same moment gives now + 7200,
        // and a third is capped there.
        const std::int64_t base = wasHeld ? held[id] : now;
        held[id] = std::min(base + seconds, now + config->MaxTime);
    }
    _localData->SaveFlag();
    if (!wasHeld) Send(BattleMsg::AddComBuff, id);
}

void BuffManager::RemoveComBuff(int id) {
    Held().erase(id);
    Send(BattleMsg::RemoveComBuff, id);
    _localData->SaveFlag();
}

void BuffManager::CheckComBuff() {
    const std::int64_t now = TimeTools::GetTimeStamp();
    auto& held = Held();
    // Asked every frame: a list is made only when something expired.
    const auto isExpired = [now](const auto& entry) { return entry.second != -1 && entry.second <= now; };
    if (std::none_of(held.begin(), held.end(), isExpired)) return;
    // Erasing inside a loop over the map would invalidate its iterator, so the ids are gathered
    // first.
    std::vector<int> expired;
    for (const auto& entry : held)
        if (isExpired(entry)) expired.push_back(entry.first);
    for (int id : expired) {
        Send(BattleMsg::RemoveComBuff, id);
        held.erase(id);
    }
}

float BuffManager::GetComBuff(int type) {
    CheckComBuff();
    float sum = 0;
    for (const auto& [id, expiry] : Held()) {
        const CommonBuffConfig* config = CommonBuffConfig::GetConfigByID(id);
        if (!config || config->BuffType != type) continue;
        // The cast to float picks the other overload, which sums the `ComBuffAdd` buffs aimed at
        // this id. That one does not purge, so the map stays unchanged under this loop.
        sum += config->BuffValue + GetComBuff(static_cast<float>(id));
    }
    return sum;
}

float BuffManager::GetComBuff(float buffId) {
    float sum = 0;
    for (const auto& [id, expiry] : Held()) {
        const CommonBuffConfig* config = CommonBuffConfig::GetConfigByID(id);
        if (config && config->BuffType == static_cast<int>(ComBuffTP::ComBuffAdd) && config->Arg0 == buffId)
            sum += config->BuffValue;
    }
    return sum;
}

std::int64_t BuffManager::GetComBuffTime(int id) {
    CheckComBuff();
    auto& held = Held();
    auto found = held.find(id);
    return found == held.end() ? 0 : found->second;
}

bool BuffManager::HasComBuff(int id) const { return _localData && _localData->ComBuffIDDic.contains(id); }

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::BuffManager);
