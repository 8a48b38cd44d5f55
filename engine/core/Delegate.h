#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Identity of a handler: the object and member function it is bound to, or a token.
struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    std::uint64_t token = 0;
    bool operator==(const HandlerKey&) const = default;
};

namespace detail {
std::uint64_t NextHandlerToken();
}

template <class Sig>
class Delegate;

/// A multicast handler list with C# delegate semantics: handlers run in subscription
/// order; one added twice runs twice; `Remove` drops its last subscription; an
/// invocation runs over the list as it stood when it began; an exception thrown by a
/// handler propagates and the later handlers do not run. Add, remove and invoke are
/// safe from any thread (the list is copied on write).
template <class... Args>
class Delegate<void(Args...)> {
public:
    using Fn = std::function<void(Args...)>;

    /// A handler with identity; adding the same `Handler` twice subscribes it twice.
    struct Handler {
        HandlerKey key;
        Fn fn;
        InstanceId owner = 0;  // an engine object the handler belongs to; skipped once dead
    };

    /// A handler bound to `obj`'s member; equal bindings compare equal.
    template <class T>
    static Handler Bind(T* obj, void (T::*method)(Args...)) {
        Handler h;
        h.key.target = obj;
        static_assert(sizeof(method) <= sizeof(h.key.member));
        std::memcpy(h.key.member.data(), &method, sizeof(method));
        h.fn = [obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); };
        if constexpr (std::is_base_of_v<Object, T>) h.owner = obj->GetInstanceID();
        return h;
    }
    /// A handler of its own identity around any callable.
    static Handler Make(Fn fn) {
        Handler h;
        h.key.token = detail::NextHandlerToken();
        h.fn = std::move(fn);
        return h;
    }

    Delegate() : state_(std::make_shared<State>()) {}
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;

    void Add(const Handler& h) {
        std::lock_guard lock(state_->mutex);
        auto next = std::make_shared<List>(*state_->list);
        next->push_back(h);
        state_->list = std::move(next);
    }
    /// Subscribes a callable and returns its identity, to remove it later.
    HandlerKey Add(Fn fn) {
        Handler h = Make(std::move(fn));
        Add(h);
        return h.key;
    }
    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        Add(Bind(obj, method));
    }

    void Remove(const HandlerKey& key) { RemoveFrom(*state_, key); }
    void Remove(const Handler& h) { Remove(h.key); }
    template <class T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        Remove(Bind(obj, method).key);
    }

    void Clear() {
        std::lock_guard lock(state_->mutex);
        state_->list = std::make_shared<List>();
    }
    std::size_t Count() const { return Snapshot()->size(); }
    bool HasSubscribers() const { return Count() > 0; }

    void Invoke(Args... args) const {
        auto list = Snapshot();
        for (const Handler& h : *list) {
            if (h.owner != 0 && !Object::IsAliveId(h.owner)) continue;
            h.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    /// A subscription that removes itself when destroyed, even after the delegate died.
    class Connection {
    public:
        Connection() = default;
        Connection(std::weak_ptr<void> owner, std::function<void()> drop)
            : owner_(std::move(owner)), drop_(std::move(drop)) {}
        Connection(Connection&& o) noexcept { *this = std::move(o); }
        Connection& operator=(Connection&& o) noexcept {
            Disconnect();
            owner_ = std::move(o.owner_);
            drop_ = std::move(o.drop_);
            o.drop_ = nullptr;
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (drop_ && !owner_.expired()) drop_();
            drop_ = nullptr;
        }

    private:
        std::weak_ptr<void> owner_;
        std::function<void()> drop_;
    };

    [[nodiscard]] Connection Connect(Fn fn) {
        HandlerKey key = Add(std::move(fn));
        std::weak_ptr<State> weak = state_;
        return Connection(state_, [weak, key] {
            if (auto s = weak.lock()) RemoveFrom(*s, key);
        });
    }

private:
    using List = std::vector<Handler>;
    struct State {
        std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<List>();
    };
    static void RemoveFrom(State& s, const HandlerKey& key) {
        std::lock_guard lock(s.mutex);
        const List& cur = *s.list;
        for (auto i = cur.size(); i-- > 0;)
            if (cur[i].key == key) {
                auto next = std::make_shared<List>(cur);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                s.list = std::move(next);
                return;
            }
    }
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(state_->mutex);
        return state_->list;
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
