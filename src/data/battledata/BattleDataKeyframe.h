#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Keyframe.h"

// Curve keys in battle data files are objects of their members ({"time": 0, "value": 1,
// "inTangent": 0, ...}); a missing member keeps its default, and a value of another kind
// is the JSON library's type error, which skips the element as a designer's error.
namespace nlohmann {

template <>
struct adl_serializer<engine::Keyframe> {
    template <class Json, class Visit>
    static void Members(Json& j, Visit visit) {
        visit(j, "time", &engine::Keyframe::time);
        visit(j, "value", &engine::Keyframe::value);
        visit(j, "inTangent", &engine::Keyframe::inTangent);
        visit(j, "outTangent", &engine::Keyframe::outTangent);
        visit(j, "inWeight", &engine::Keyframe::inWeight);
        visit(j, "outWeight", &engine::Keyframe::outWeight);
        visit(j, "weightedMode", &engine::Keyframe::weightedMode);
        visit(j, "tangentMode", &engine::Keyframe::tangentMode);
    }
    template <class Json>
    static void to_json(Json& j, const engine::Keyframe& k) {
        j = Json::object();
        Members(j, [&k](Json& out, const char* key, auto member) { out[key] = k.*member; });
    }
    template <class Json>
    static void from_json(const Json& j, engine::Keyframe& k) {
        const auto& members = j.template get_ref<const typename Json::object_t&>();
        (void)members;
        Members(j, [&k](const Json& in, const char* key, auto member) {
            if (auto it = in.find(key); it != in.end()) it->get_to(k.*member);
        });
    }
};

}  // namespace nlohmann
