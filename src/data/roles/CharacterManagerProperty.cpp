/*
 * Turns the role records into JSON user properties and hands them to SDKHelper: a count for each
 * quality, one role's growth, and the battle line-up. The setters read the records at the time of
 * the call and change none of them, so a setter has to run after the change it reports.
 * QualityName supplies the tier text for the setters that name a quality.
 */
#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "config/LanguageConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/JsonText.h"
#include "platform/SDKHelper.h"

// The analytics user properties about the roles.

namespace NuvoFramework::Persistent {

using Json = nlohmann::ordered_json;

// Goes from the quality id to its row, then from that row's Name id to the text row. A missing row
// at either step gives an empty string.
std::string CharacterManager::QualityName(const PlayerCharacterConfig& config) {
    const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(config.Quality);
    const LanguageConfig* text = quality ? LanguageConfig::GetConfigByID(quality->Name) : nullptr;
    return text ? text->EN : std::string();
}

void CharacterManager::SetCharacterStatProperty() {
    std::vector<std::pair<int, int>> perQuality;
    for (const RoleInfo* info : m_RoleInfoList) {
        const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
        const int quality = config ? config->Quality : 0;
        // Qualities 3, 4, 3 become {3, 2}, {4, 1}, in order of first appearance.
        auto it = std::find_if(perQuality.begin(), perQuality.end(), [quality](auto& p) { return p.first == quality; });
        if (it == perQuality.end()) perQuality.push_back({quality, 1});
        else ++it->second;
    }
    for (const auto& [quality, count] : perQuality) {
        // QualityName reads just the Quality field, so an otherwise blank config is enough for the
        // lookup.
        PlayerCharacterConfig probe;
        probe.Quality = quality;
        std::string name = QualityName(probe);
        // tolower is undefined for negative values, hence the unsigned char parameter.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string property = JsonText::Dump(Json{{name + "_total", count}}, "CharacterManager");
        SDKHelper::Instance().SetUserProperty(property, "set");
    }
    SDKHelper::Instance().SetUserProperty(Json{{"total", m_RoleInfoList.size()}}.dump(), "set");
}

void CharacterManager::SetCharacterProperty(int roleId) {
    const RoleInfo* info = GetRoleInfo(roleId);
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!info || !config) return;
    Json value{{"level", info->roleLevel}, {"star", info->Star}, {"tier", QualityName(*config)}};
    SDKHelper::Instance().SetUserProperty(Json{{"owned_character_" + std::to_string(roleId), value}}.dump(), "set");
}

void CharacterManager::SetCharacterBattleSiteProperty() {
    Json team = Json::object();
    DotArgs sites;
    for (int site = 0; site < SiteCount; ++site) {
        const RoleInfo* info = GetRoleInfoBySite(site);
        const PlayerCharacterConfig* config = info ? GetRoleConfig(info->roleId, -1) : nullptr;
        if (!info || !config) {
            // An empty site still adds an entry, so the position in the list stays equal to the
            // site index.
            sites.emplace_back(Json{{"id", 0}, {"level", 0}, {"star", 0}, {"tier", "0"}});
            continue;
        }
        Json one{{"id", info->roleId}, {"level", info->roleLevel}, {"star", info->Star}, {"tier", QualityName(*config)}};
        // Keys count from 1, so site 2 is "3". The copy has to be taken before the move below
        // empties it.
        team[std::to_string(site + 1)] = one;
        sites.emplace_back(std::move(one));
    }
    SDKHelper::Instance().SetUserProperty(Json{{"battle_team", team}}.dump(), "set");
    SDKHelper::Instance().Dot(DotID::CharacterBattle_New, sites);
}

}  // namespace NuvoFramework::Persistent
