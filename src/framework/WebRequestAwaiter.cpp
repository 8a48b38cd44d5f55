/*
 * Subscribes to an operation and forwards its completion, with a weak flag that keeps the callback
 * from touching an awaiter already destroyed.
 */
#include "framework/WebRequestAwaiter.h"

WebRequestAwaiter::WebRequestAwaiter(std::shared_ptr<engine::AsyncOperation> op) : asyncOp(std::move(op)) {
    if (!asyncOp) return;
    std::weak_ptr<bool> alive = alive_;
    asyncOp->completed.Add([this, alive](engine::AsyncOperation* o) {
        if (!alive.expired()) OnRequestCompleted(o);
    });
}

void WebRequestAwaiter::OnRequestCompleted(engine::AsyncOperation*) {
    if (continuation) continuation();
}
