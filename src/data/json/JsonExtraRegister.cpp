/*
 * Builds writer functions from lists that pair a JSON key with a float member, and puts them in
 * the converter table. A registered function opens an object, writes the listed members in list
 * order and closes it.
 */
#include "data/json/JsonExtraRegister.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "data/json/JsonConverters.h"
#include "data/json/JsonExtention.h"
#include "data/json/JsonValueTypes.h"

namespace {

template <class T>
using Members = std::vector<std::pair<const char*, float T::*>>;

// Leaves the braces to the caller, so more members can follow the floats.
template <class T>
void WriteDoubles(data::JsonWriter& w, const T& v, const Members<T>& members) {
    // The cast selects the double overload: 1 is written as 1.0, and 0.1f shows its widened
    // digits, 0.10000000149011612.
    for (const auto& [name, member] : members) JsonExtention::WriteProperty(w, name, static_cast<double>(v.*member));
}

template <class T>
void RegisterDoubles(Members<T> members) {
    // The function outlives this call, so it owns the list.
    data::JsonConverters::Register<T>([members = std::move(members)](data::JsonWriter& w, const T& v) {
        w.BeginObject();
        WriteDoubles(w, v, members);
        w.EndObject();
    });
}

}  // namespace

void JsonExtraRegister::Install() {
    using namespace engine;
    RegisterDoubles<Vector2>({{"x", &Vector2::x}, {"y", &Vector2::y}});
    RegisterDoubles<Vector3>({{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}});
    RegisterDoubles<Color>({{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}});
    RegisterDoubles<Quaternion>({{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}});
    // Two members are not floats, so this type needs its own function.
    data::JsonConverters::Register<Keyframe>([](data::JsonWriter& w, const Keyframe& k) {
        static const Members<Keyframe> numbers{{"time", &Keyframe::time},         {"value", &Keyframe::value},
                                               {"inTangent", &Keyframe::inTangent}, {"outTangent", &Keyframe::outTangent},
                                               {"inWeight", &Keyframe::inWeight},   {"outWeight", &Keyframe::outWeight}};
        w.BeginObject();
        WriteDoubles(w, k, numbers);
        JsonExtention::WriteProperty(w, "weightedMode", k.weightedMode);
        JsonExtention::WriteProperty(w, "tangentMode", k.tangentMode);
        w.EndObject();
    });
}
