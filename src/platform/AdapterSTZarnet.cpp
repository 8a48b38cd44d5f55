/*
 * Adapts the statistics interface to the SDK's Java calls. An event enters through DOT, where the
 * tag picks the route: plain events go straight to TrackEvent, while "adjust" events pass an
 * account-age check and a number check before TrackAdjust. Game info runs the other way: Install
 * creates the listener, the SDK's request arrives at SetGameInfo, and GameInfoJson reads the
 * StatisticSources slots at that moment. The adapter keeps no state of its own.
 */
#include "platform/AdapterSTZarnet.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "framework/JsonText.h"
#include "framework/Log.h"
#include "platform/AndroidBridgeStatZarnet.h"
#include "platform/EngineBridgeStatZarnet.h"
#include "platform/InitEventParameter.h"
#include "platform/StatisticSources.h"

namespace {

void Note(const std::string& line) { Log::Info("AdapterSTZarnet " + line, LogColor::green); }

/// The whole text as a decimal number, or nothing.
std::optional<double> Number(const std::string& text) {
    double v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars ignores the locale and stops at the first character that does not fit, so the end
    // pointer must equal last: "2.5" gives 2.5, while "2.5x" stops at the x and gives nothing.
    auto [end, ec] = std::from_chars(first, last, v);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return v;
}

const char* PlatformName() {
    switch (engine::Application::platform()) {
        case engine::Platform::Android: return "Android";
        case engine::Platform::IOS: return "Ios";
        // Any other platform, such as a test run, reports an empty name rather than failing.
        default: return "";
    }
}

}  // namespace

void AdapterSTZarnet::DOT(std::string key, std::string value, std::string tag) {
    // Every tag other than "adjust", the empty one included, takes the plain route and ignores the
    // account's age.
    if (tag != "adjust") {
        Note("Dot: " + key + "," + value + "," + tag);
        AndroidBridgeStatZarnet::TrackEvent(key, value);
        return;
    }
    // The token identifies the game to the attribution service: it stays out of the log.
    Note("Dot: " + value + "," + tag);
    // The comparison is strict, so an age of 86399 still sends and 86400 does not.
    if (StatisticSources::Ask(StatisticSources::Instance().CreateAccountDurBySec) > attributionWindowSeconds) return;
    // An empty value means an event without an amount. A value that is present but not a number
    // sends nothing at all, so "abc" does not turn into an event without an amount.
    if (value.empty()) {
        TrackAdjust(key);
    } else if (auto number = Number(value)) {
        TrackAdjust(key, *number);
    }
}

// Log only: the common values make no Java call here.
void AdapterSTZarnet::DOTCom(std::string key, std::string value) { Note("DOTCom: " + key + "," + value); }

void AdapterSTZarnet::SetUserProperty(std::string attributeKVJson, std::string setWay) {
    Note("SetUserProperties: " + attributeKVJson + "," + setWay);
    AndroidBridgeStatZarnet::SetUserCreateProperties(attributeKVJson, setWay);
}

void AdapterSTZarnet::Install(SdkBoolCallBack callBack) {
    Note("Install");
    // The listener has to exist before the delegate is set, because the SDK's requests for game
    // info come in through it.
    EngineBridgeStatZarnet::CreateListener();
    SetDynamicSuperPropertiesDelegate();
    if (callBack) callBack(true);
}

void AdapterSTZarnet::UnInstall() {
    Note("UnInstall");
    EngineBridgeStatZarnet::DestroyListener();
}

void AdapterSTZarnet::SetGameInfo() {
    Note("SetGameInfo");
    AndroidBridgeStatZarnet::SetGameInfo(GameInfoJson());
}

void AdapterSTZarnet::SetDynamicSuperPropertiesDelegate() {
    Note("SetDynamicSuperPropertiesDelegate");
    AndroidBridgeStatZarnet::SetDynamicSuperPropertiesDelegate();
}

void AdapterSTZarnet::TrackAdjust(const std::string& eventName) {
    Note("TrackAdjust: ");
    AndroidBridgeStatZarnet::TrackEventAdjust(eventName);
}

void AdapterSTZarnet::TrackAdjust(const std::string& eventName, double value) {
    // The JSON writer gives the short form for the log, 2.5 rather than the 2.500000 of
    // std::to_string.
    nlohmann::json number = value;
    Note("TrackAdjust: " + number.dump());
    AndroidBridgeStatZarnet::TrackEventAdjust(eventName, value);
}

void AdapterSTZarnet::DotInit(const std::string& init_id, const std::string& desc) {
    // Calls DOT on this object instead of going through the hub, so no registration is needed. The
    // empty tag selects the plain route.
    DOT("init", InitEventParameter{init_id, desc}.ToJson(), "");
}

// Written by the JSON writer, so the activity texts cannot break the document.
std::string AdapterSTZarnet::GameInfoJson() {
    StatisticSources& s = StatisticSources::Instance();
    using S = StatisticSources;
    // The ordered type keeps the keys in the order they are assigned below; plain json would sort
    // them by name.
    nlohmann::ordered_json j;
    j["velmora_MainLevel"] = S::Ask(s.CurStage);
    j["velmora_HouseLevel"] = S::Ask(s.HouseLevel);
    j["velmora_CommunityLevel"] = S::Ask(s.CommunityLevel);
    // Item 101 is the diamond and item 100 the coin; swapping the ids would swap the two balances
    // in the report.
    j["velmora_Diamond"] = S::Ask(s.ItemNum, 101);
    j["velmora_Coin"] = S::Ask(s.ItemNum, 100);
    j["velmora_Platform"] = PlatformName();
    j["velmora_CombinationActivityBPLv"] = S::Ask(s.CombinationActivityPassRewardLevels);
    j["velmora_CombinationActivityBPExp"] = S::Ask(s.CombinationActivityPassRewardExps);
    j["velmora_CombinationActivityGachaCount"] = S::Ask(s.CombinationActivityGachaCount);
    j["velmora_ActivityTags"] = S::Ask(s.ActivityTags);
    return JsonText::Dump(j, "AdapterSTZarnet.GameInfoJson");
}
