#include "resources/WebRequestLoadList.h"

#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/WebReads.h"

WebRequestLoadList::WebRequestLoadList(std::vector<std::string> aPathAll, FormatPath aFormatPathFunc,
                                       OneCallback aDownEndOneSuccessCallBack, OneCallback aDownEndOneErrorCallBack,
                                       std::function<void()> aDownEndAllSuccessCallBack) {
    Inite(std::move(aPathAll), std::move(aFormatPathFunc), std::move(aDownEndOneSuccessCallBack),
          std::move(aDownEndOneErrorCallBack), std::move(aDownEndAllSuccessCallBack));
}

WebRequestLoadList::~WebRequestLoadList() {
    Unsubscribe();
    ReleaseRequests();
}

void WebRequestLoadList::Inite(std::vector<std::string> aPathAll, FormatPath aFormatPathFunc,
                               OneCallback aDownEndOneSuccessCallBack, OneCallback aDownEndOneErrorCallBack,
                               std::function<void()> aDownEndAllSuccessCallBack) {
    // A batch still running is dropped: two side by side would mix their counts.
    Unsubscribe();
    ReleaseRequests();
    formatPathFunc = std::move(aFormatPathFunc);
    pathAll = std::move(aPathAll);
    Count = static_cast<int>(pathAll.size());
    _curNum = 0;
    for (const std::string& entry : pathAll)
        webRequestList.emplace_back(entry, WebReads::Send(formatPathFunc ? formatPathFunc(entry) : entry, RequestTimeout));
    downEndOneSuccessCallBack = std::move(aDownEndOneSuccessCallBack);
    downEndOneErrorCallBack = std::move(aDownEndOneErrorCallBack);
    downEndAllSuccessCallBack = std::move(aDownEndAllSuccessCallBack);
    _subscription = GameDriver::Instance()->UpdateEventHandler.Connect([this] { OnUpdate(); });
    _running = true;
}

void WebRequestLoadList::OnUpdate() {
    for (auto it = webRequestList.begin(); it != webRequestList.end();) {
        const auto& [entry, request] = *it;
        if (!request->isDone()) {
            ++it;
            continue;
        }
        switch (request->result()) {
            case engine::WebRequestResult::ConnectionError:
            case engine::WebRequestResult::ProtocolError:
            case engine::WebRequestResult::DataProcessingError:
                if (downEndOneErrorCallBack) downEndOneErrorCallBack(entry, request);
                break;
            case engine::WebRequestResult::Success:
                if (downEndOneSuccessCallBack) downEndOneSuccessCallBack(entry, request);
                break;
            case engine::WebRequestResult::InProgress:
                break;
            default:
                Log::Info(std::string("WebRequestLoadList>Error: ") + engine::ToString(request->result()) + " " +
                              request->url(),
                          LogColor::green);
                if (downEndOneErrorCallBack) downEndOneErrorCallBack(entry, request);
                break;
        }
        request->Dispose();
        it = webRequestList.erase(it);
        ++_curNum;
    }
    if (_running && _curNum == Count) {
        // Unsubscribed before the callback, so a caller may drop this object inside it.
        Unsubscribe();
        ReleaseRequests();
        auto allDone = downEndAllSuccessCallBack;
        if (allDone) allDone();
    }
}

void WebRequestLoadList::Unsubscribe() {
    _subscription.Disconnect();
    _running = false;
}

void WebRequestLoadList::ReleaseRequests() {
    for (auto& pair : webRequestList) pair.second->Dispose();
    webRequestList.clear();
}
