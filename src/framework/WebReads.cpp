#include "framework/WebReads.h"

WebReads::Request WebReads::Send(const std::string& url, int timeout) {
    auto request = engine::WebRequest::Get(url);
    request->timeout = timeout;
    request->SendWebRequest();
    return request;
}

engine::WaitUntil WebReads::Completed(const Request& request) {
    // Holding the operation keeps its completion coming; it flips on the main thread.
    auto op = request->SendWebRequest();
    return engine::WaitUntil{[op] { return op->isDone(); }};
}

engine::Routine WebReads::Batch(std::vector<std::string> entries, std::function<std::string(const std::string&)> format,
                                int timeout, std::function<void(const std::string&, const Request&)> onComplete,
                                std::function<void()> allDone) {
    auto finished = std::make_shared<std::size_t>(0);
    std::vector<DisposeGuard> guards;
    guards.reserve(entries.size());
    for (const std::string& entry : entries) {
        auto request = Send(format ? format(entry) : entry, timeout);
        std::weak_ptr<engine::WebRequest> weak = request;
        request->SendWebRequest()->completed.Add([entry, weak, finished, onComplete](engine::AsyncOperation*) {
            if (auto r = weak.lock(); r && onComplete) onComplete(entry, r);
            ++*finished;
        });
        guards.push_back({request});
    }
    const std::size_t expected = entries.size();
    co_await engine::WaitUntil{[finished, expected] { return *finished >= expected; }};
    if (allDone) allDone();
}
