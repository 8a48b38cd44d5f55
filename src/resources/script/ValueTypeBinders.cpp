/*
 * Builds three tables of named host functions and hands each to the interpreter as one binder. The
 * functions share one signature, read any operands by position through `At` and `F`, and return a
 * `Value`, so the tables hold no state of their own. `Arithmetic` produces the part both vector
 * types share, keyed by the type's prefix; `Vector3Ops` and `Vector2Ops` then add their own
 * entries, while `QuaternionOps` lists its whole table itself.
 */
#include "resources/script/ValueTypeBinders.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::script::Args;
using engine::script::HostFunction;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

// A missing argument becomes `T{}` instead of an out-of-range read: with two arguments, index 2
// yields 0 for a float. A call with too few arguments therefore still computes a result.
template <class T>
T At(const Args& a, std::size_t i) {
    return i < a.size() ? ValueAs<T>(a[i]) : T{};
}
float F(const Args& a, std::size_t i) { return At<float>(a, i); }

// The lambdas capture nothing, since the template fixes the type and `p` only builds the keys:
// "Vector2" gives "Vector2.op_Addition" as the first.
template <class V>
std::map<std::string, HostFunction> Arithmetic(const std::string& p) {
    // The scalar-first product needs its own key because a map holds one function per name and the
    // operand types swap places. Inequality negates `==`, so both answers rest on the same
    // comparison.
    return {
        {p + ".op_Addition", [](Args& a) -> Value { return At<V>(a, 0) + At<V>(a, 1); }},
        {p + ".op_Subtraction", [](Args& a) -> Value { return At<V>(a, 0) - At<V>(a, 1); }},
        {p + ".op_Multiply", [](Args& a) -> Value { return At<V>(a, 0) * F(a, 1); }},
        {p + ".op_MultiplyScalarFirst", [](Args& a) -> Value { return F(a, 0) * At<V>(a, 1); }},
        {p + ".op_Division", [](Args& a) -> Value { return At<V>(a, 0) / F(a, 1); }},
        {p + ".op_UnaryNegation", [](Args& a) -> Value { return -At<V>(a, 0); }},
        {p + ".op_Equality", [](Args& a) -> Value { return At<V>(a, 0) == At<V>(a, 1); }},
        {p + ".op_Inequality", [](Args& a) -> Value { return !(At<V>(a, 0) == At<V>(a, 1)); }},
        {p + ".Dot", [](Args& a) -> Value { return V::Dot(At<V>(a, 0), At<V>(a, 1)); }},
        {p + ".Distance", [](Args& a) -> Value { return V::Distance(At<V>(a, 0), At<V>(a, 1)); }},
        {p + ".get_magnitude", [](Args& a) -> Value { return At<V>(a, 0).magnitude(); }},
        {p + ".get_sqrMagnitude", [](Args& a) -> Value { return At<V>(a, 0).sqrMagnitude(); }},
        {p + ".get_normalized", [](Args& a) -> Value { return At<V>(a, 0).normalized(); }},
        {p + ".get_zero", [](Args&) -> Value { return V::zero(); }},
    };
}

std::map<std::string, HostFunction> Vector3Ops() {
    auto ops = Arithmetic<Vector3>("Vector3");
    // Constructor keys carry the component count, since one name could not hold both overloads.
    ops["Vector3.ctor3"] = [](Args& a) -> Value { return Vector3(F(a, 0), F(a, 1), F(a, 2)); };
    ops["Vector3.ctor2"] = [](Args& a) -> Value { return Vector3(F(a, 0), F(a, 1)); };
    // Normalises the vector held in the argument in place.
    ops["Vector3.Normalize"] = [](Args& a) -> Value {
        // The result goes back through argument slot 0 and the return value stays empty, so a
        // caller has to read that slot after the call. The test keeps an empty list from being
        // indexed.
        if (!a.empty()) a[0] = At<Vector3>(a, 0).normalized();
        return {};
    };
    ops["Vector3.Cross"] = [](Args& a) -> Value { return Vector3::Cross(At<Vector3>(a, 0), At<Vector3>(a, 1)); };
    ops["Vector3.get_up"] = [](Args&) -> Value { return Vector3::up(); };
    // Down, left and back are negated from up, right and forward, so the engine's own axes decide
    // all six directions.
    ops["Vector3.get_down"] = [](Args&) -> Value { return -Vector3::up(); };
    ops["Vector3.get_left"] = [](Args&) -> Value { return -Vector3::right(); };
    ops["Vector3.get_right"] = [](Args&) -> Value { return Vector3::right(); };
    ops["Vector3.get_forward"] = [](Args&) -> Value { return Vector3::forward(); };
    ops["Vector3.get_back"] = [](Args&) -> Value { return -Vector3::forward(); };
    return ops;
}

std::map<std::string, HostFunction> Vector2Ops() {
    auto ops = Arithmetic<Vector2>("Vector2");
    ops["Vector2.ctor2"] = [](Args& a) -> Value { return Vector2(F(a, 0), F(a, 1)); };
    // Conversions are keyed by target size: 3 builds a `Vector3` through its two-argument
    // constructor, 2 casts a `Vector3` to `Vector2`.
    ops["Vector2.op_Implicit3"] = [](Args& a) -> Value { return Vector3(At<Vector2>(a, 0).x, At<Vector2>(a, 0).y); };
    ops["Vector2.op_Implicit2"] = [](Args& a) -> Value { return static_cast<Vector2>(At<Vector3>(a, 0)); };
    return ops;
}

std::map<std::string, HostFunction> QuaternionOps() {
    using Q = Quaternion;
    // Products and Euler angles have two keys each because the argument types differ: quaternion
    // or vector as right operand, three floats or one vector as angles.
    return {
        {"Quaternion.ctor4", [](Args& a) -> Value { return Q{F(a, 0), F(a, 1), F(a, 2), F(a, 3)}; }},
        {"Quaternion.op_Multiply", [](Args& a) -> Value { return At<Q>(a, 0) * At<Q>(a, 1); }},
        {"Quaternion.op_MultiplyVector", [](Args& a) -> Value { return At<Q>(a, 0) * At<Vector3>(a, 1); }},
        {"Quaternion.op_Equality", [](Args& a) -> Value { return At<Q>(a, 0) == At<Q>(a, 1); }},
        {"Quaternion.op_Inequality", [](Args& a) -> Value { return !(At<Q>(a, 0) == At<Q>(a, 1)); }},
        {"Quaternion.Dot", [](Args& a) -> Value { return Q::Dot(At<Q>(a, 0), At<Q>(a, 1)); }},
        {"Quaternion.Angle", [](Args& a) -> Value { return Q::Angle(At<Q>(a, 0), At<Q>(a, 1)); }},
        {"Quaternion.Euler3", [](Args& a) -> Value { return Q::Euler(F(a, 0), F(a, 1), F(a, 2)); }},
        {"Quaternion.Euler", [](Args& a) -> Value { return Q::Euler(At<Vector3>(a, 0)); }},
        {"Quaternion.Slerp", [](Args& a) -> Value { return Q::Slerp(At<Q>(a, 0), At<Q>(a, 1), F(a, 2)); }},
        {"Quaternion.get_eulerAngles", [](Args& a) -> Value { return At<Q>(a, 0).eulerAngles(); }},
        {"Quaternion.get_identity", [](Args&) -> Value { return Q::identity(); }},
    };
}

}  // namespace

void ValueTypeBinders::Register(engine::script::Interpreter& domain) {
    domain.RegisterBinder("Vector3Binder", Vector3Ops());
    domain.RegisterBinder("QuaternionBinder", QuaternionOps());
    domain.RegisterBinder("Vector2Binder", Vector2Ops());
}
