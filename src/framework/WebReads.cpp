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
    // One handler for every request, not a copy each: it carries the caller's handlers.
    auto complete = std::make_shared<std::function<void(const std::string&, const Request&)>>(std::move(onComplete));
    std::vector<DisposeGuard> guards;
    guards.reserve(entries.size());
    for (const std::string& entry : entries) {
        auto request = Send(format ? format(entry) : entry, timeout);
        std::weak_ptr<engine::WebRequest> weak = request;
        request->SendWebRequest()->completed.Add([entry, weak, finished, complete](engine::AsyncOperation*) {
            if (auto r = weak.lock(); r && *complete) (*complete)(entry, r);
            ++*finished;
        });
        guards.emplace_back(request);
    }
    const std::size_t expected = entries.size();
    // A named awaiter: g++ 12 destroys a temporary one twice when it is ready at once.
    engine::WaitUntil allFinished{[finished, expected] { return *finished >= expected; }};
    co_await allFinished;
    if (allDone) allDone();
}
