#pragma once
#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"

/// Awaits a background web request: the stored continuation runs when its operation
/// completes (and nothing runs if none was stored by then).
class WebRequestAwaiter {
public:
    explicit WebRequestAwaiter(std::shared_ptr<engine::AsyncOperation> asyncOp);
    bool IsCompleted() const { return asyncOp && asyncOp->isDone(); }
    void GetResult() const {}
    void OnCompleted(std::function<void()> c) { continuation = std::move(c); }

    std::shared_ptr<engine::AsyncOperation> asyncOp;
    std::function<void()> continuation;

private:
    void OnRequestCompleted(engine::AsyncOperation*);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
