/*
 * Connects the game to the SDK services outside purchasing: activities, redemption codes, rating,
 * a test crash, the country code and a few web pages. Activity fetches and code checks are
 * asynchronous: a request fills a pending slot before Java is called, and the matching On...
 * method answers it. Activities have one slot per type, found again through the sendType in the
 * reply, while code checks share one. Pages open from addresses in ZarnetServiceSettings, and an
 * unset address gives a warning instead.
 */
#include "platform/AdapterOtherZarnet.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "framework/Log.h"
#include "platform/AndroidBridgeOtherZarnet.h"
#include "platform/EngineBridgeOtherZarnet.h"
#include "platform/ZarnetServiceSettings.h"

namespace {

void Note(const std::string& line) { Log::Info("[AdapterOtherZarnet] " + line, LogColor::green); }
const char* Flag(bool b) { return b ? "True" : "False"; }

// The page name serves only the warning, which tells which setting is empty.
void Open(const std::string& url, const char* page) {
    if (url.empty()) {
        Log::Warning(std::string("[AdapterOtherZarnet] no address set for the ") + page, LogColor::yellow);
        return;
    }
    engine::UrlOpener::OpenURL(url);
}

std::string WebHost() {
    std::string host = ZarnetServiceSettings::Instance().webHostUrl;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

void AdapterOtherZarnet::Install(SdkBoolCallBack callBack) {
    Log::Info("AdapterOtherZarnet Install", LogColor::green);
    EngineBridgeOtherZarnet::CreateListener();
    if (callBack) callBack(true);
}

void AdapterOtherZarnet::UnInstall() {
    Log::Info("AdapterOtherZarnet UnInstall", LogColor::green);
    EngineBridgeOtherZarnet::DestroyListener();
}

void AdapterOtherZarnet::Rate() {
    Note("Rate");
    AndroidBridgeOtherZarnet::Rate();
}

void AdapterOtherZarnet::OpenPrivateWindow() {
    std::string host = WebHost();
    // An empty host is passed on alone; with the path added it would no longer be empty, and Open
    // would try a bare path instead of warning.
    Open(host.empty() ? host : host + privacyPolicyPath, "privacy page");
}

void AdapterOtherZarnet::OpenUserProtocolWindow() {
    std::string host = WebHost();
    Open(host.empty() ? host : host + termsOfServicePath, "terms page");
}

void AdapterOtherZarnet::OpenFollowUsWindow() { Open(ZarnetServiceSettings::Instance().followUsUrl, "social page"); }

// A second fetch of a type in flight is refused at once; a fetch the SDK never answers
// fails after the time-out, so no type stays busy for the rest of the process.
void AdapterOtherZarnet::GetActivity(std::string type, std::string uId, SdkBoolTextCallBack callBack) {
    Note("GetActivity");
    // The first fetch of a type creates its slot and later ones find the same slot, including one
    // that is still busy. Entries are not erased, and map references stay valid when other types
    // are added.
    Pending& pending = m_getActivityCallBack.try_emplace(type, "[AdapterOtherZarnet] GetActivity " + type, false, "timeout")
                           .first->second;
    if (pending.Busy()) {
        if (callBack) callBack(false, "busy");
        return;
    }
    pending.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeOtherZarnet::GetActivity(engine::Application::version(), type, uId);
}

void AdapterOtherZarnet::OnGetActivityResult(bool b, const std::string& dataJson) {
    Note(std::string("OnGetActivityResult: ") + Flag(b));
    // With exceptions turned off, bad JSON gives a discarded value. That is no object, so both
    // lookups below return null and the reply is dropped.
    nlohmann::json reply = nlohmann::json::parse(dataJson, nullptr, false);
    auto text = [&](const char* key) -> const nlohmann::json* {
        auto it = reply.is_object() ? reply.find(key) : reply.end();
        return it != reply.end() && it->is_string() ? &*it : nullptr;
    };
    const nlohmann::json* sendType = text("sendType");
    const nlohmann::json* data = text("data");
    // Uses find, so a reply with an unknown type does not add a slot.
    auto pending = sendType ? m_getActivityCallBack.find(sendType->get<std::string>()) : m_getActivityCallBack.end();
    // An empty data string is accepted; a missing one is not. A second reply for the same type
    // finds its slot idle and is dropped as well.
    if (!data || pending == m_getActivityCallBack.end() || !pending->second.Busy()) {
        Log::Warning("[AdapterOtherZarnet] OnGetActivityResult: unreadable or unexpected reply dropped", LogColor::yellow);
        return;
    }
    pending->second.Answer(b, data->get<std::string>());
}

void AdapterOtherZarnet::CrashTest() {
    Note("CrashTest");
    AndroidBridgeOtherZarnet::CrashTest();
}

void AdapterOtherZarnet::DoRedemptionCode(std::string code, SdkBoolTextCallBack callBack) {
    // The code is the player's voucher: it is sent, never logged.
    Note("DoRedemptionCode");
    if (m_doRedemptionCodeCallBack.Busy()) {
        if (callBack) callBack(false, "busy");
        return;
    }
    m_doRedemptionCodeCallBack.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeOtherZarnet::DoRedemptionCode(code);
}

void AdapterOtherZarnet::OnDoRedemptionCodeResult(bool b, const std::string& text) {
    Note(std::string("OnDoRedemptionCodeResult: ") + Flag(b) + ", " + std::to_string(text.size()) + " bytes");
    // Answer returns false if no check was waiting, as with a reply that comes after the time-out.
    if (!m_doRedemptionCodeCallBack.Answer(b, text))
        Log::Warning("[AdapterOtherZarnet] OnDoRedemptionCodeResult: no check pending, dropped", LogColor::yellow);
}

std::string AdapterOtherZarnet::GetCountryCode() {
    Note("GetCountryCode");
    return AndroidBridgeOtherZarnet::GetCountryCode();
}
