/*
 * Turns account requests into Java calls and hands the results back to the callbacks that wait for
 * them. A request parks its callback first and then calls the bridge; the matching result method
 * later takes that callback out and runs it. Login, binding, cloud read and deletion have one
 * timed slot per kind, while cloud writes wait in a map under their sequence number, so several
 * can be pending together.
 */
#include "platform/AdapterACZarnet.h"

#include "framework/Log.h"
#include "platform/AndroidBridgeACZarnet.h"
#include "platform/EngineBridgeACZarnet.h"

namespace {
void Note(const std::string& line) { Log::Info("[AdapterACZarnet] " + line, LogColor::green); }
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void AdapterACZarnet::Install(SdkBoolCallBack callBack) {
    Log::Info("AdapterACZarnet Install", LogColor::green);
    // The listener exists before success is reported, so a request made from inside the callback
    // can already receive its result.
    EngineBridgeACZarnet::CreateListener();
    if (callBack) callBack(true);
}

void AdapterACZarnet::UnInstall() {
    Log::Info("AdapterACZarnet UnInstall", LogColor::green);
    EngineBridgeACZarnet::DestroyListener();
}

// A second login, binding, read or deletion while one is in flight is refused at once: the SDK
// answers only once, so waiting for it would leave the caller hanging.
void AdapterACZarnet::Login(LoginModel, SdkBoolTextCallBack callBack) {
    Note("Login");
    // The refusal touches only the new caller's callback; the request in flight keeps its own and
    // Java is not called again.
    if (m_loginCallBack.Busy()) {
        if (callBack) callBack(false, "busy");
        return;
    }
    m_loginCallBack.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeACZarnet::Login();
}

void AdapterACZarnet::OnLoginResult(bool b, const std::string& info) {
    Note(std::string("OnLoginResult: ") + Flag(b));
    m_loginCallBack.Answer(b, info);
}

void AdapterACZarnet::BindAccount(std::string accountType, SdkBoolTextCallBack callBack) {
    Note("BindAccount");
    if (m_bindCallBack.Busy()) {
        if (callBack) callBack(false, "");
        return;
    }
    m_bindCallBack.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeACZarnet::BindAccount(accountType);
}

void AdapterACZarnet::OnBindAccountResult(bool b, const std::string& info) {
    Note(std::string("OnBindAccountResult: ") + Flag(b));
    m_bindCallBack.Answer(b, info);
}

void AdapterACZarnet::GetCloudSave(SdkBoolTextCallBack callBack) {
    Note("GetCloudSave");
    if (m_getCloudSaveCallBack.Busy()) {
        // A refused read carries "{}", the same text a timed-out read gives, so the caller gets an
        // empty JSON object rather than an empty string.
        if (callBack) callBack(false, "{}");
        return;
    }
    m_getCloudSaveCallBack.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeACZarnet::GetCloudSave();
}

void AdapterACZarnet::OnGetCloudSaveResult(bool b, const std::string& info) {
    // The cloud text is the whole save: only its size goes to the log.
    Note(std::string("OnGetCloudSaveResult: ") + Flag(b) + ", " + std::to_string(info.size()) + " bytes");
    m_getCloudSaveCallBack.Answer(b, info);
}

void AdapterACZarnet::SetCloudSave(std::string cloudSave, SdkBoolCallBack callBack) {
    Note("SetCloudSave");
    int number = sed;
    // Stored before Java is called, so the result finds its entry however early it comes. With sed
    // at 7, this write waits under 7 and the next one gets 8.
    m_setCloudSaveCallBack[number] = std::move(callBack);
    AndroidBridgeACZarnet::SetCloudSave(number, cloudSave);
    sed = number + 1;
}

void AdapterACZarnet::OnSetCloudSaveResult(int number, bool b) {
    Note("OnSetCloudSaveResult: " + std::to_string(number) + ", " + Flag(b));
    auto it = m_setCloudSaveCallBack.find(number);
    // An unknown or already answered number ends here, so a repeated result cannot run a callback
    // twice.
    if (it == m_setCloudSaveCallBack.end()) return;
    // The callback is moved out and its entry erased before it runs, because it may start another
    // write and change the map.
    SdkBoolCallBack callBack = std::move(it->second);
    m_setCloudSaveCallBack.erase(it);
    if (callBack) callBack(b);
}

void AdapterACZarnet::DeleteCloudSave(SdkBoolCallBack callBack) {
    Note("DeleteCloudSave");
    if (m_deleteCloudSaveCallBack.Busy()) {
        if (callBack) callBack(false);
        return;
    }
    m_deleteCloudSaveCallBack.Start(std::move(callBack), requestTimeoutSeconds);
    AndroidBridgeACZarnet::DeleteCloudSave();
}

void AdapterACZarnet::OnDeleteCloudSaveResult(bool b) {
    Note(std::string("OnDeleteCloudSaveResult: ") + Flag(b));
    m_deleteCloudSaveCallBack.Answer(b);
}
