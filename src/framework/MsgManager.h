#pragma once
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Delegate.h"
#include "framework/MsgArgs.h"
#include "framework/Singleton.h"

/// An enumeration usable as a message id: it names its members through an
/// `EnumName(value)` found beside it (empty for a value that is no member).
template <class E>
concept MsgEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

/// The in-process message bus. Handlers registered under an id run at once, in
/// registration order, on the broadcaster's stack; there is no queue. Ids are integers
/// (`BattleMsg`, or enumeration values taken as unsigned 16-bit numbers) or strings
/// (`InternalEvent`). Main thread only.
class MsgManager : public NuvoFramework::Singleton::Singleton<MsgManager> {
public:
    using MsgDelegate = engine::Delegate<void(MsgArgs*)>;
    /// A handler with identity: `MsgDelegate::Bind(obj, &T::OnMsg)` or `MsgDelegate::Make(fn)`.
    using Handler = MsgDelegate::Handler;

    /// Appends `handler` under `id`; registered twice, it runs twice.
    void Register(int id, const Handler& handler);
    void Register(std::string_view id, const Handler& handler);
    template <MsgEnum E>
    void Register(E id, const Handler& handler) { Register(ToMsgId(id), handler); }

    /// Drops the last registration of `handler` under `id`; the id goes with its last one.
    void UnRegister(int id, const Handler& handler);
    void UnRegister(std::string_view id, const Handler& handler);
    template <MsgEnum E>
    void UnRegister(E id, const Handler& handler) { UnRegister(ToMsgId(id), handler); }

    /// Runs the handlers registered under `id` as the list stood when the call began,
    /// then drops `msg`'s array. An id nobody registered is ignored. A handler's
    /// exception reaches the caller; the later handlers do not run and `msg` is kept.
    void Broadcast(int id, MsgArgs* msg = nullptr);
    void Broadcast(std::string_view id, MsgArgs* msg = nullptr);
    /// As the integer form, but an id nobody registered logs a warning with its name.
    template <MsgEnum E>
    void Broadcast(E id, MsgArgs* msg = nullptr) {
        BroadcastNamed(ToMsgId(id), EnumName(id), msg);
    }

    /// Drops every registration.
    void ClearAll();

    /// Whether `id` has at least one registration.
    bool Contains(int id) const { return _internalMsgDict.contains(id); }
    bool Contains(std::string_view id) const { return _internalMsgTempleDict.contains(id); }

    /// An enumeration id as the bus's integer; throws `std::overflow_error` when it does
    /// not fit in an unsigned 16-bit integer.
    template <MsgEnum E>
    static int ToMsgId(E id) {
        using U = std::underlying_type_t<E>;
        const U v = static_cast<U>(id);
        if constexpr (std::is_signed_v<U>) {
            if (v < 0) ThrowOutOfRange(std::to_string(v));
        }
        if (static_cast<std::uint64_t>(v) > UINT16_MAX) ThrowOutOfRange(std::to_string(v));
        return static_cast<int>(v);
    }

private:
    /// `name` empty: the id's number stands for it in the warning.
    void BroadcastNamed(int id, std::string_view name, MsgArgs* msg);
    [[noreturn]] static void ThrowOutOfRange(const std::string& value);

    // Shared so that a broadcast keeps its list alive while a handler drops the id.
    std::map<int, std::shared_ptr<MsgDelegate>> _internalMsgDict;
    std::map<std::string, std::shared_ptr<MsgDelegate>, std::less<>> _internalMsgTempleDict;
};

HD_SINGLETON_EXTERN(MsgManager);
