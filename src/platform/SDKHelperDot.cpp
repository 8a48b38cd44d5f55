/*
 * Turns game events into named statistics events with a JSON text and hands them to the statistics
 * hub. The overloads that carry items send one GetItem or DelItem per item through the basic Dot,
 * which adds a currency event for coins and diamonds, and then send the main event through
 * SendMain. SendMain adds no common values; those go out only when the basic Dot is called with an
 * event that is not an item event.
 */
#include "framework/JsonText.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "platform/StatisticSources.h"
#include "platform/VirtualCurrencyEventParameter.h"

// The statistics events of the facade.

namespace {

constexpr int CoinItem = 100;
constexpr int DiamondItem = 101;

bool IsItemEvent(DotID id) { return id == DotID::GetItem || id == DotID::DelItem; }

}  // namespace

void SDKHelper::Dot(DotID aMainKey, const DotArgs& args) {
    std::string json = DotJson({}, args);
    std::string name(DotIDName(aMainKey));
    Log::Debug(">>DOT: " + name + json, LogColor::orange);
    if (!IsItemEvent(aMainKey)) {
        SendCommonValues();
    } else {
        // [item id, count, source event]; coins and diamonds also count as currency.
        auto id = args.size() > 0 ? args[0].AsInteger() : std::nullopt;
        auto num = args.size() > 1 ? args[1].AsInteger() : std::nullopt;
        const DotID* source = args.size() > 2 ? std::get_if<DotID>(&args[2].value) : nullptr;
        // Malformed arguments cost only the currency event; the item event itself is still sent
        // below.
        if (!id || !num || !source) {
            Log::Error(">>DOT: " + name + " wants [item id, count, source event]", LogColor::red);
        } else if (*id == CoinItem || *id == DiamondItem) {
            // For example, GetItem with [100, 50, source] sends type "1", behaviour "1", num 50
            // and the source's name as pos, while DelItem of item 101 sends type "2" and behaviour
            // "2". The currency event leaves before the item event.
            DotVirtualCurrency(*id == CoinItem ? "1" : "2", aMainKey == DotID::GetItem ? "1" : "2", *num,
                               std::string(DotIDName(*source)), "1");
        }
    }
    SdkStatisticManager::Instance().DOT(name, json, "");
}

// Gains go out before losses here, the reverse of the pair overload below. The main key travels as
// the third argument of each item event, so the item event names its cause.
void SDKHelper::Dot(DotID aMainKey, const ItemCounts* delItemDic, const ItemCounts* addItemDic, const DotArgs& args) {
    if (addItemDic)
        for (const auto& [id, num] : *addItemDic) Dot(DotID::GetItem, {id, num, aMainKey});
    if (delItemDic)
        for (const auto& [id, num] : *delItemDic) Dot(DotID::DelItem, {id, num, aMainKey});
    SendMain(aMainKey, DotJson({}, args));
}

void SDKHelper::Dot(DotID aMainKey, std::pair<int, std::int64_t> delItem, std::pair<int, std::int64_t> addItem,
                    const DotArgs& args) {
    Dot(DotID::DelItem, {delItem.first, delItem.second, aMainKey});
    Dot(DotID::GetItem, {addItem.first, addItem.second, aMainKey});
    SendMain(aMainKey, DotJson({}, args));
}

void SDKHelper::Dot(DotID aMainKey, const std::string&, const std::string&, const DotArgs& args) {
    SendMain(aMainKey, DotJson({}, args));
}

void SDKHelper::Dot(DotID aMainKey, std::int64_t aItemID, std::int64_t aValues, bool isAdd, const DotArgs& args) {
    Dot(isAdd ? DotID::GetItem : DotID::DelItem, {aItemID, aValues, aMainKey});
    SendMain(aMainKey, DotJson({}, args));
}

void SDKHelper::Dot(const std::string& eventName, const std::string& msg) {
    Log::Debug(">>Dot: " + eventName + "," + msg, LogColor::orange);
    SdkStatisticManager::Instance().DOT(eventName, msg, "");
}

void SDKHelper::DotClickBtn(const std::string& alias, const std::string& uiName, const std::string& btnName,
                            const std::string& arg) {
    // The two empty texts select the overload that goes straight to SendMain, so a click sends no
    // common values.
    Dot(DotID::ClickBtn, std::string(), std::string(), {alias, uiName, btnName, arg});
}

void SDKHelper::DotVirtualCurrency(const std::string& type, const std::string& behaviour, std::int64_t num,
                                   const std::string& pos, const std::string& sceneId) {
    // The record takes pos before behaviour, unlike this method's parameters. Both are strings, so
    // the compiler would not notice a swap.
    Dot("virtual_currency", VirtualCurrencyEventParameter{type, pos, behaviour, num, sceneId}.ToJson());
}

std::string SDKHelper::DotJson(const std::string&, const DotArgs& args) {
    // The ordered variant keeps insertion order; the sorted default would put "velmora_arg10"
    // before "velmora_arg2". An empty argument list gives an empty object.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < args.size(); ++i) j["velmora_arg" + std::to_string(i)] = args[i].ToJson();
    return JsonText::Dump(j, "SDKHelper.DotJson");
}

std::string SDKHelper::DotJsonForZarnet(const std::string& key, const DotArgs& args) { return DotJson(key, args); }

void SDKHelper::SetUserProperty(const std::string& attributeKVJson, const std::string& setWay) {
    SdkStatisticManager::Instance().SetUserProperty(attributeKVJson, setWay);
}

std::string SDKHelper::GetStatisticTime() { return std::to_string(TimeTools::GetTimeStamp()); }

std::string SDKHelper::GetSystemInfo() { return GetDeiviceID() + "_" + GetUserID() + "_" + GetStatisticTime(); }

void SDKHelper::SendCommonValues() {
    SdkStatisticManager& hub = SdkStatisticManager::Instance();
    StatisticSources& s = StatisticSources::Instance();
    hub.DOTCom("velmora_UseInfo", GetSystemInfo());
    // The two levels are sent only once loading has ended; the system info above goes out with
    // every call.
    if (!StatisticSources::Ask(s.IsLoadingEnd)) return;
    hub.DOTCom("velmora_MainLevel", std::to_string(StatisticSources::Ask(s.CurStage)));
    hub.DOTCom("velmora_HouseLevel", std::to_string(StatisticSources::Ask(s.HouseLevel)));
}

void SDKHelper::SendMain(DotID aMainKey, const std::string& json) {
    std::string name(DotIDName(aMainKey));
    Log::Debug(">>DOT: " + name + json, LogColor::orange);
    SdkStatisticManager::Instance().DOT(name, json, "");
}
