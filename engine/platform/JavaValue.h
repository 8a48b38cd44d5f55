#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A Java object as the bridge hands it out: an id of the Java side and its class.
struct JavaObjectHandle {
    std::int64_t id = 0;
    std::string className;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObjectHandle&) const = default;
};

/// One argument or result of a Java call.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::uint8_t>, std::vector<std::int64_t>, JavaObjectHandle>;

/// What the caller expects back, so that a stand-in can answer in kind.
enum class JavaResult { Void, Bool, Int, Long, Float, Double, Text, Bytes, Object };

/// A Java exception thrown by the called method, surfaced to C++.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One call through the bridge: static when `object` is 0.
struct JavaCall {
    std::string className;
    std::int64_t object = 0;
    std::string method;
    std::vector<JavaValue> args;
    int frame = 0;
};

}  // namespace engine
