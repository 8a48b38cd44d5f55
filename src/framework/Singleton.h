#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace NuvoFramework::Singleton {

namespace detail {
/// Instances dropped by DoDestroy are kept until the next engine reset, so that a
/// DoDestroy called from inside the instance never frees it under its own feet.
void Retire(std::shared_ptr<void> instance);
void RegisterReset(std::function<void()> fn);
}  // namespace detail

/// Base of the framework's plain service singletons: the instance is made on first
/// access under a per-type lock (double-checked), and a constructor that throws leaves
/// it unset so that the next access tries again. Safe to reach from several threads.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* p = _instance.load(std::memory_order_acquire);
        return p ? *p : Create();
    }

    static bool HasInstance() { return _instance.load() != nullptr; }

    /// Drops the instance; the next access makes a new one.
    virtual void DoDestroy() { DropInstance(); }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;

private:
    // Out of line, so that a type named by HD_SINGLETON_EXTERN is made only in its own
    // source file and its includers never compile its constructor.
    static T& Create();

    static void DropInstance() {
        std::shared_ptr<T> old;
        {
            std::lock_guard lock(_lock);
            _instance.store(nullptr);
            old = std::move(_owner.held);
        }
        if (old) detail::Retire(std::move(old));
    }

    // At exit the owner goes with the other statics, in no set order: it unsets the
    // instance first, so that a destructor asking `HasInstance` sees it gone.
    struct SingletonHolder {
        std::shared_ptr<T> held;
        ~SingletonHolder() { _instance.store(nullptr); }
    };
    static inline std::atomic<T*> _instance{nullptr};
    static inline SingletonHolder _owner;
    static inline std::mutex _lock;
};

template <class T>
T& Singleton<T>::Create() {
    {
        std::lock_guard lock(_lock);
        if (!_instance.load(std::memory_order_acquire)) {
            auto made = std::make_shared<T>();
            _owner.held = made;
            _instance.store(made.get(), std::memory_order_release);
            static std::once_flag registered;
            std::call_once(registered, [] { detail::RegisterReset([] { DropInstance(); }); });
        }
    }
    return *_instance.load(std::memory_order_acquire);
}

}  // namespace NuvoFramework::Singleton

/// After a singleton's class, at file scope: its instance is made in the one source file
/// that says HD_SINGLETON_INSTANTIATE, which keeps its constructor and its bases' virtual
/// members out of every file that only reaches `Instance()`.
#define HD_SINGLETON_EXTERN(T) extern template T& ::NuvoFramework::Singleton::Singleton<T>::Create()
#define HD_SINGLETON_INSTANTIATE(T) template T& ::NuvoFramework::Singleton::Singleton<T>::Create()

namespace ScriptBaseModel::Singleton {

/// Base of the script-side plain singletons: made on first access, main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance.held) {
            _instance.held = std::make_shared<T>();
            static bool registered = false;
            if (!registered) {
                registered = true;
                NuvoFramework::Singleton::detail::RegisterReset([] { DropInstance(); });
            }
        }
        return *_instance.held;
    }
    static bool HasInstance() { return _instance.held != nullptr; }
    virtual void DoDestroy() { DropInstance(); }
    virtual ~Singleton() = default;

protected:
    Singleton() = default;

private:
    static void DropInstance() {
        if (_instance.held) NuvoFramework::Singleton::detail::Retire(std::move(_instance.held));
        _instance.held.reset();
    }
    // Gone at exit, it reads as unset to the destructors of the statics after it.
    struct SingletonHolder {
        std::shared_ptr<T> held;
        ~SingletonHolder() { auto last = std::move(held); }
    };
    static inline SingletonHolder _instance;
};

}  // namespace ScriptBaseModel::Singleton
