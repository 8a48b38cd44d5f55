#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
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

/// The lock of a handler list: held only to take or swap the list, so it is one atomic
/// exchange where a mutex costs two calls into the thread library at every invocation.
class ListLock {
public:
    void lock() {
        if (busy_.exchange(true, std::memory_order_acquire)) WaitFree();
    }
    void unlock() { busy_.store(false, std::memory_order_release); }

private:
    void WaitFree();  // yields to the holder until the lock is free, then takes it
    std::atomic<bool> busy_{false};
};
}  // namespace detail

template <class Sig>
class Delegate;

/// A multicast handler list with C# delegate semantics: handlers run in subscription
/// order; one added twice runs twice; `Remove` drops its last subscription; an
/// invocation runs over the list as it stood when it began; an exception thrown by a
/// handler propagates and the later handlers do not run. Add, remove and invoke are
/// safe from any thread (the list is copied on write, into a spare kept for that).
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
        h.key = KeyOf(obj, method);
        // The member is kept once per type and member, so that the call fits inside the
        // function object: binding and copying a handler allocate nothing.
        const auto* kept = Kept(method);
        h.fn = [obj, kept](Args... a) { (obj->**kept)(std::forward<Args>(a)...); };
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

    void Add(const Handler& h) { Push(Handler(h)); }
    /// Subscribes a callable and returns its identity, to remove it later.
    HandlerKey Add(Fn fn) {
        Handler h = Make(std::move(fn));
        const HandlerKey key = h.key;
        Push(std::move(h));
        return key;
    }
    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        Push(Bind(obj, method));
    }

    void Remove(const HandlerKey& key) { RemoveFrom(*state_, key); }
    void Remove(const Handler& h) { Remove(h.key); }
    template <class T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        Remove(KeyOf(obj, method));
    }

    void Clear() {
        std::lock_guard hold(state_->lock);
        if (state_->list && state_->list.use_count() > 1) state_->list.reset();
        else if (state_->list) Writable(*state_).clear();
        state_->count.store(0, std::memory_order_relaxed);
    }
    std::size_t Count() const { return state_->count.load(std::memory_order_acquire); }
    bool HasSubscribers() const { return Count() > 0; }

    void Invoke(Args... args) const {
        // A list without handlers is left without taking its lock: most are, most of the time.
        if (Count() == 0) return;
        auto list = Snapshot();
        if (!list) return;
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
        detail::ListLock lock;
        // Null until the first handler. An invocation holds the list it runs over; a
        // change while one does goes to a copy, any other is made in place.
        std::shared_ptr<List> list;
        // The list's size, kept by every change under the lock.
        std::atomic<std::size_t> count{0};
        // The list an invocation ran over when a change was made during it: the next such
        // change copies into it once the invocation is done, instead of allocating.
        std::shared_ptr<List> spare;
        // The spare still holds handlers that were removed; they go at the next invocation.
        bool spareStale = false;
    };
    void Push(Handler&& h) {
        std::lock_guard hold(state_->lock);
        List& list = Writable(*state_);
        list.push_back(std::move(h));
        state_->count.store(list.size(), std::memory_order_release);
    }
    /// The list to change, under the state's lock.
    static List& Writable(State& s) {
        if (!s.list) {
            s.list = std::make_shared<List>();
        } else if (s.list.use_count() > 1) {
            if (s.spare && !s.spareStale && s.spare.use_count() == 1) {
                std::atomic_thread_fence(std::memory_order_acquire);
                *s.spare = *s.list;
                s.list.swap(s.spare);
            } else {
                s.spare = std::exchange(s.list, std::make_shared<List>(*s.list));
            }
            s.spareStale = true;
        } else {
            // The last invocation to let go of the list may have done so on another thread.
            std::atomic_thread_fence(std::memory_order_acquire);
        }
        return *s.list;
    }
    static void RemoveFrom(State& s, const HandlerKey& key) {
        std::lock_guard hold(s.lock);
        if (!s.list) return;
        const List& cur = *s.list;
        for (auto i = cur.size(); i-- > 0;)
            if (cur[i].key == key) {
                List& list = Writable(s);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                s.count.store(list.size(), std::memory_order_release);
                return;
            }
    }
    template <class T>
    static HandlerKey KeyOf(T* obj, void (T::*method)(Args...)) {
        HandlerKey key;
        key.target = obj;
        static_assert(sizeof(method) <= sizeof(key.member));
        std::memcpy(key.member.data(), &method, sizeof(method));
        return key;
    }
    /// `method` at an address that stays; a type binds only a few members.
    template <class T>
    static const auto* Kept(void (T::*method)(Args...)) {
        using Method = void (T::*)(Args...);
        // Never destroyed: screens held by singletons still bind while statics go away at exit.
        static std::mutex* mutex = new std::mutex;
        static std::deque<Method>* kept = new std::deque<Method>;
        // Kept members never move: the last one found is read without the lock, and a
        // type's handlers are mostly bound to the same member again and again.
        static std::atomic<const Method*> last{nullptr};
        if (const Method* l = last.load(std::memory_order_acquire); l && *l == method) return l;
        std::lock_guard hold(*mutex);
        const Method* found = nullptr;
        for (const Method& m : *kept)
            if (m == method) {
                found = &m;
                break;
            }
        if (!found) found = &kept->emplace_back(method);
        last.store(found, std::memory_order_release);
        return found;
    }
    std::shared_ptr<const List> Snapshot() const {
        std::shared_ptr<List> stale;
        std::shared_ptr<const List> list;
        {
            std::lock_guard hold(state_->lock);
            list = state_->list;
            if (state_->spareStale && state_->spare.use_count() == 1) {
                stale = std::move(state_->spare);
                state_->spareStale = false;
            }
        }
        if (stale) DropStale(state_, std::move(stale));
        return list;
    }
    /// Empties a spare that no invocation holds, outside the lock: a handler's captures
    /// may remove handlers or end the delegate when they go.
    static void DropStale(std::shared_ptr<State> state, std::shared_ptr<List> stale) {
        std::atomic_thread_fence(std::memory_order_acquire);
        stale->clear();
        std::lock_guard hold(state->lock);
        if (!state->spare) state->spare = std::move(stale);
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
