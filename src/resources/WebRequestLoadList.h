#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/platform/WebRequest.h"

/// Fetches a list of addresses at the same time without a routine: its step on the
/// driver's update handlers looks at the requests once per frame, reports each finished
/// one in start order and unsubscribes when all have finished. Destroying the object
/// stops its batch. Main thread only.
class WebRequestLoadList {
public:
    using Request = std::shared_ptr<engine::WebRequest>;
    using OneCallback = std::function<void(const std::string&, const Request&)>;
    using FormatPath = std::function<std::string(const std::string&)>;

    static constexpr int RequestTimeout = 60;

    WebRequestLoadList() = default;
    WebRequestLoadList(std::vector<std::string> aPathAll, FormatPath aFormatPathFunc,
                       OneCallback aDownEndOneSuccessCallBack, OneCallback aDownEndOneErrorCallBack,
                       std::function<void()> aDownEndAllSuccessCallBack);
    WebRequestLoadList(const WebRequestLoadList&) = delete;
    WebRequestLoadList& operator=(const WebRequestLoadList&) = delete;
    ~WebRequestLoadList();

    /// Starts the batch at once. A batch of this object still running is dropped: its
    /// requests are released and its callbacks never come.
    void Inite(std::vector<std::string> aPathAll, FormatPath aFormatPathFunc, OneCallback aDownEndOneSuccessCallBack,
               OneCallback aDownEndOneErrorCallBack, std::function<void()> aDownEndAllSuccessCallBack);

    bool IsComplented() const { return _curNum >= Count; }
    int CurNum() const { return _curNum; }
    void SetCurNum(int n) { _curNum = n; }
    /// The per-frame step; the object subscribes it itself.
    void OnUpdate();

    std::vector<std::string> pathAll;
    std::vector<std::pair<std::string, Request>> webRequestList;
    int Count = 0;
    OneCallback downEndOneSuccessCallBack;
    OneCallback downEndOneErrorCallBack;
    std::function<void()> downEndAllSuccessCallBack;
    FormatPath formatPathFunc;

private:
    void Unsubscribe();
    void ReleaseRequests();

    engine::Delegate<void()>::Connection _subscription;
    int _curNum = 0;
    bool _running = false;
};
