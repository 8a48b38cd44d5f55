#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Vectors in battle data files are objects of their components ({"x": 1, "y": 2}), and
// rectangles of their corner and size ({"x", "y", "width", "height"}); a
// missing component keeps 0, and a value of another kind is the JSON library's type
// error, which skips the element as a designer's error.
namespace nlohmann {

template <>
struct adl_serializer<engine::Vector2> {
    template <class Json>
    static void to_json(Json& j, const engine::Vector2& v) {
        j = Json{{"x", v.x}, {"y", v.y}};
    }
    template <class Json>
    static void from_json(const Json& j, engine::Vector2& v) {
        const auto& members = j.template get_ref<const typename Json::object_t&>();
        (void)members;
        if (auto it = j.find("x"); it != j.end()) v.x = it->template get<float>();
        if (auto it = j.find("y"); it != j.end()) v.y = it->template get<float>();
    }
};

template <>
struct adl_serializer<engine::Vector3> {
    template <class Json>
    static void to_json(Json& j, const engine::Vector3& v) {
        j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
    template <class Json>
    static void from_json(const Json& j, engine::Vector3& v) {
        const auto& members = j.template get_ref<const typename Json::object_t&>();
        (void)members;
        if (auto it = j.find("x"); it != j.end()) v.x = it->template get<float>();
        if (auto it = j.find("y"); it != j.end()) v.y = it->template get<float>();
        if (auto it = j.find("z"); it != j.end()) v.z = it->template get<float>();
    }
};

template <>
struct adl_serializer<engine::Rect> {
    template <class Json>
    static void to_json(Json& j, const engine::Rect& r) {
        j = Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    }
    template <class Json>
    static void from_json(const Json& j, engine::Rect& r) {
        const auto& members = j.template get_ref<const typename Json::object_t&>();
        (void)members;
        if (auto it = j.find("x"); it != j.end()) r.x = it->template get<float>();
        if (auto it = j.find("y"); it != j.end()) r.y = it->template get<float>();
        if (auto it = j.find("width"); it != j.end()) r.width = it->template get<float>();
        if (auto it = j.find("height"); it != j.end()) r.height = it->template get<float>();
    }
};

}  // namespace nlohmann
