#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/Log.h"

namespace NuvoFramework::NuvoPool {

/// A stack of idle objects with an action on hand-out and one on take-back; the body of
/// `ObjectPool` and `ListPool`. Releasing the object already on top is refused (logged).
template <class T>
class StackPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Action = std::function<void(T&)>;

    StackPool(Action onGet, Action onRelease) : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    Ptr Get() {
        Ptr element;
        if (stack_.empty()) {
            element = std::make_shared<T>();
            ++countAll_;
        } else {
            element = std::move(stack_.back());
            stack_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    void Release(const Ptr& element) {
        if (!element) return;
        if (!stack_.empty() && stack_.back() == element) {
            Log::Info("Internal error. Trying to destroy object that is already released to pool.", LogColor::green);
            return;
        }
        if (onRelease_) onRelease_(*element);
        stack_.push_back(element);
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }
    void Reset() {
        stack_.clear();
        countAll_ = 0;
    }

private:
    Action onGet_;
    Action onRelease_;
    std::vector<Ptr> stack_;
    int countAll_ = 0;
};

}  // namespace NuvoFramework::NuvoPool
