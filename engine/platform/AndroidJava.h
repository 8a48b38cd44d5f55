/*
 * Wraps JavaBridge in typed C++ calls. A call turns each argument into a JavaValue through ToJava,
 * tells the bridge which kind of result to expect through KindOf, and unpacks the answer with
 * FromJava. The two classes own what they refer to and hand it back to the bridge once, on Dispose
 * or destruction.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class AndroidJavaObject;

namespace java_detail {

// Matches the exact type: a type not listed, AndroidJavaObject included, is requested as an
// Object.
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

// Only declared here, since its body needs the complete class; the definition follows the classes.
JavaValue ToJava(const AndroidJavaObject& o);
// Copies the text into a std::string, so the argument list does not depend on the caller's
// pointer; `s` must not be null.
inline JavaValue ToJava(const char* s) { return std::string(s); }
// The constraint leaves objects and C strings to the overloads above. Without it this template
// would be the better match for a non-const AndroidJavaObject.
template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, AndroidJavaObject> && !std::is_convertible_v<T, const char*>)
JavaValue ToJava(T&& v) {
    return JavaValue(std::forward<T>(v));
}

// Declared ahead because the Call templates use it before its definition.
template <class R>
R FromJava(JavaValue v);

}  // namespace java_detail

/// A reference to a Java object; released when dropped (or by `Dispose`). Move only.
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(JavaObjectHandle h) : handle_(std::move(h)) {}
    // Emptying the source leaves one owner, so the handle is released once.
    AndroidJavaObject(AndroidJavaObject&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    AndroidJavaObject& operator=(AndroidJavaObject&& o) noexcept {
        // Without this check, a self-move would release the handle the object is meant to keep.
        if (this != &o) {
            Dispose();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~AndroidJavaObject() { Dispose(); }

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) {
        // An object argument passes a copy of its handle; the caller's wrapper still owns it and
        // must stay alive for the call. The braces also fix the conversion order, left to right.
        std::vector<JavaValue> list{java_detail::ToJava(std::forward<A>(args))...};
        return java_detail::FromJava<R>(JavaBridge::Call(handle_, method, std::move(list), java_detail::KindOf<R>()));
    }
    void Dispose() {
        // The member is emptied before the bridge is called, so a second Dispose, or the
        // destructor after it, does nothing.
        if (handle_) JavaBridge::ReleaseObject(std::exchange(handle_, {}));
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    const JavaObjectHandle& handle() const { return handle_; }

    /// The application's current activity.
    static AndroidJavaObject CurrentActivity() { return AndroidJavaObject(JavaBridge::CurrentActivity()); }

private:
    JavaObjectHandle handle_;
};

/// A Java class opened by name for static calls; released when dropped, also when a
/// call threw.
class AndroidJavaClass {
public:
    // Only stores the name; the bridge is first reached by a static call or by the release.
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
    // A copy would release the same class name a second time. Deleting the copies also leaves the
    // class without a move.
    AndroidJavaClass(const AndroidJavaClass&) = delete;
    AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;
    ~AndroidJavaClass() { Dispose(); }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) {
        std::vector<JavaValue> list{java_detail::ToJava(std::forward<A>(args))...};
        return java_detail::FromJava<R>(
            JavaBridge::CallStatic(className_, method, std::move(list), java_detail::KindOf<R>()));
    }
    void Dispose() {
        if (open_) JavaBridge::ReleaseClass(className_);
        open_ = false;
    }
    const std::string& className() const { return className_; }

private:
    std::string className_;
    // True until the first Dispose, which keeps the destructor from releasing the class again.
    bool open_ = true;
};

namespace java_detail {

inline JavaValue ToJava(const AndroidJavaObject& o) { return o.handle(); }

/// The result as R; an empty or other-kind answer gives R's empty value.
template <class R>
R FromJava(JavaValue v) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
        auto* h = std::get_if<JavaObjectHandle>(&v);
        // An answer without an object handle gives an empty wrapper, so callers test it with
        // operator bool before use.
        return h ? AndroidJavaObject(*h) : AndroidJavaObject();
    } else {
        // R must be one of the types a JavaValue can hold, or this does not compile. Asking for an
        // int and getting text yields 0, which the caller cannot tell from a real 0.
        auto* r = std::get_if<R>(&v);
        return r ? std::move(*r) : R{};
    }
}

}  // namespace java_detail

}  // namespace engine
