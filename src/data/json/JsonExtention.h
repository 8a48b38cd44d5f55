/*
 * Offers one overload per value kind, so the argument's static type picks the JSON form.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/json/JsonWriter.h"

/// Helpers for writer functions: a member name, then its value.
class JsonExtention {
public:
    static void WriteProperty(data::JsonWriter& w, std::string_view name, std::int64_t value);
    // Needs a real std::string: a bare literal converts to bool first.
    static void WriteProperty(data::JsonWriter& w, std::string_view name, const std::string& value);
    static void WriteProperty(data::JsonWriter& w, std::string_view name, bool value);
    static void WriteProperty(data::JsonWriter& w, std::string_view name, double value);
    // Without it, an int argument would be ambiguous between the other number overloads.
    static void WriteProperty(data::JsonWriter& w, std::string_view name, int value);
};
