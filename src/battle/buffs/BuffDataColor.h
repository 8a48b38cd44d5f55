#pragma once
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

// Colours in buff data files are objects of their channels ({"r": 1, "g": 0.5, "b": 0,
// "a": 1}); a missing channel keeps its value, and a value of another kind is the JSON
// library's type error, which skips the element as a designer's error.
namespace nlohmann {

template <>
struct adl_serializer<engine::Color> {
    template <class Json>
    static void to_json(Json& j, const engine::Color& c) {
        j = Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
    }
    template <class Json>
    static void from_json(const Json& j, engine::Color& c) {
        (void)j.template get_ref<const typename Json::object_t&>();
        for (auto [key, channel] : {std::pair{"r", &c.r}, std::pair{"g", &c.g}, std::pair{"b", &c.b}, std::pair{"a", &c.a}})
            if (auto it = j.find(key); it != j.end()) *channel = it->template get<float>();
    }
};

}  // namespace nlohmann
