#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Routine.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"

/// One request of a kind in flight: its callback, answered once, by the SDK's result or,
/// when that never comes, by a failure after a time-out (in real seconds) so that no
/// caller waits forever and the kind is free again.
template <class... A>
class SdkPendingCallBack {
public:
    using CallBack = std::function<void(A...)>;

    SdkPendingCallBack(std::string name, A... onTimeout) : name_(std::move(name)), onTimeout_(std::move(onTimeout)...) {}
    SdkPendingCallBack(const SdkPendingCallBack&) = delete;
    SdkPendingCallBack& operator=(const SdkPendingCallBack&) = delete;

    bool Busy() const { return pending_; }

    void Start(CallBack callBack, double timeoutSeconds) {
        pending_ = true;
        callBack_ = std::move(callBack);
        GameDriver::Instance()->StartRoutine(Expire(this, ++generation_, timeoutSeconds));
    }

    /// Calls the pending callback once and frees the kind; false when none was pending.
    bool Answer(A... args) {
        if (!pending_) return false;
        pending_ = false;
        CallBack callBack = std::exchange(callBack_, nullptr);
        if (callBack) callBack(std::forward<A>(args)...);
        return true;
    }

private:
    static engine::Routine Expire(SdkPendingCallBack* self, std::uint64_t generation, double seconds) {
        co_await engine::WaitRealSeconds{seconds};
        if (!self->pending_ || self->generation_ != generation) co_return;
        Log::Warning(self->name_ + " timed out", LogColor::yellow);
        std::apply([self](auto... args) { self->Answer(std::move(args)...); }, self->onTimeout_);
    }

    std::string name_;
    std::tuple<A...> onTimeout_;
    CallBack callBack_;
    bool pending_ = false;
    std::uint64_t generation_ = 0;
};
