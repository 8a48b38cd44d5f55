/*
 * Gives typed C++ access to Java objects and classes on top of JavaBridge. A call converts its
 * arguments to JavaValue, derives the expected result kind from the C++ return type, and unpacks
 * the answer into that type. The two wrapper classes own a reference each and report its release
 * to the bridge when they are destroyed or disposed of.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class JavaObject;

namespace java_detail {

// Matches the exact type at compile time; a type not listed, such as short, asks for an Object.
template <class R>
constexpr JavaResult KindOf() {
    if constexpr (std::is_void_v<R>) return JavaResult::Void;
    else if constexpr (std::is_same_v<R, bool>) return JavaResult::Bool;
    else if constexpr (std::is_same_v<R, int>) return JavaResult::Int;
    else if constexpr (std::is_same_v<R, std::int64_t>) return JavaResult::Long;
    else if constexpr (std::is_same_v<R, float>) return JavaResult::Float;
    else if constexpr (std::is_same_v<R, double>) return JavaResult::Double;
    else if constexpr (std::is_same_v<R, std::string>) return JavaResult::Text;
    else if constexpr (std::is_same_v<R, std::vector<std::uint8_t>>) return JavaResult::Bytes;
    else return JavaResult::Object;
}

JavaValue ToJava(const JavaObject& o);
// Copies the characters into an owned string, so the stored argument outlives the caller's buffer.
// `s` must not be null.
inline JavaValue ToJava(const char* s) { return std::string(s); }
// The constraint is needed because a forwarding reference would match a non-const JavaObject
// better than the `const JavaObject&` overload does, and would take C strings as well.
template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, JavaObject> && !std::is_convertible_v<T, const char*>)
JavaValue ToJava(T&& v) {
    return JavaValue(std::forward<T>(v));
}

template <class R>
R FromJava(JavaValue v);

}  // namespace java_detail

/// A reference to a Java object; released when dropped (or by `Dispose`). Move only.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(JavaObjectHandle h) : handle_(std::move(h)) {}
    // Emptying the source leaves its destructor nothing to release, so a reference is released
    // once.
    JavaObject(JavaObject&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    JavaObject& operator=(JavaObject&& o) noexcept {
        if (this != &o) {
            // The reference held so far is released before the new one is taken over; the check
            // above keeps self-assignment from dropping it.
            Dispose();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~JavaObject() { Dispose(); }

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) {
        // Braces evaluate the arguments from left to right, so their order in the list and any
        // side effects follow the call.
        std::vector<JavaValue> list{java_detail::ToJava(std::forward<A>(args))...};
        return java_detail::FromJava<R>(JavaBridge::Call(handle_, method, std::move(list), java_detail::KindOf<R>()));
    }
    void Dispose() {
        // The handle is cleared as it is handed over, so a second Dispose, or the destructor after
        // it, does nothing.
        if (handle_) JavaBridge::ReleaseObject(std::exchange(handle_, {}));
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    const JavaObjectHandle& handle() const { return handle_; }

    /// The application's current activity.
    static JavaObject CurrentActivity() { return JavaObject(JavaBridge::CurrentActivity()); }

private:
    JavaObjectHandle handle_;
};

/// A Java class opened by name for static calls; released when dropped, also when a
/// call threw.
class JavaClass {
public:
    // Only stores the name: nothing is looked up in Java until the first call.
    explicit JavaClass(std::string className) : className_(std::move(className)) {}
    // A copy would report the same class as released twice.
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass() { Dispose(); }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) {
        std::vector<JavaValue> list{java_detail::ToJava(std::forward<A>(args))...};
        return java_detail::FromJava<R>(
            JavaBridge::CallStatic(className_, method, std::move(list), java_detail::KindOf<R>()));
    }
    void Dispose() {
        if (open_) JavaBridge::ReleaseClass(className_);
        // The flag guards the release alone; CallStatic works from the name and does not consult
        // it.
        open_ = false;
    }
    const std::string& className() const { return className_; }

private:
    std::string className_;
    bool open_ = true;
};

namespace java_detail {

// Defined down here because it needs the complete JavaObject. It passes a copy of the handle, and
// the JavaObject still owns the reference.
inline JavaValue ToJava(const JavaObject& o) { return o.handle(); }

/// The result as R; an empty or other-kind answer gives R's empty value.
template <class R>
R FromJava(JavaValue v) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, JavaObject>) {
        auto* h = std::get_if<JavaObjectHandle>(&v);
        return h ? JavaObject(*h) : JavaObject();
    } else {
        // No conversion between kinds: an answer of `true` read as std::string gives "", just as
        // an empty answer does.
        auto* r = std::get_if<R>(&v);
        return r ? std::move(*r) : R{};
    }
}

}  // namespace java_detail

}  // namespace engine
