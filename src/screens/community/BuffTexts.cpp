/*
 * Builds buff descriptions by borrowing a pooled copy of the buff's battle data, taking its first
 * level text and putting that into a language text.
 */
#include "screens/community/BuffTexts.h"

#include <algorithm>

#include "data/account/BuffManager.h"
#include "framework/Formula.h"

namespace BuffTexts {

std::string FirstUpDes(int buffId, int level, int fromId) {
    BuffManager& buffs = BuffManager::Instance();
    auto data = buffs.CopyBattleBuffData(buffId, level, fromId);
    if (!data) return {};
    std::string text = data->UpDesList.empty() ? std::string() : data->UpDesList.front();
    // The text is its own copy by now, so it outlives the returned data.
    buffs.RecoveryBattleBuffData(data);
    return text;
}

std::string Describe(int desId, int buffId, int level, int fromId, bool strip) {
    std::string value = FirstUpDes(buffId, level, fromId);
    if (value.empty()) return Formula::GetLanguage(desId);
    // Every sign goes, not just a leading one: "+5-8" becomes "58".
    if (strip) value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '+' || c == '-'; }), value.end());
    return Formula::FormatLanguage(desId, value);
}

std::string LastSegment(const std::string& icon) {
    const auto slash = icon.rfind('/');
    return slash == std::string::npos ? icon : icon.substr(slash + 1);
}

}  // namespace BuffTexts
