/*
 * Each overload writes the key and then hands the value to the writer call of the same kind, which
 * decides the number's form: an integer 2 stays 2, a double 2 becomes 2.0.
 */
#include "data/json/JsonExtention.h"

void JsonExtention::WriteProperty(data::JsonWriter& w, std::string_view name, std::int64_t value) {
    w.Key(name);
    w.Int(value);
}

void JsonExtention::WriteProperty(data::JsonWriter& w, std::string_view name, const std::string& value) {
    w.Key(name);
    w.String(value);
}

void JsonExtention::WriteProperty(data::JsonWriter& w, std::string_view name, bool value) {
    w.Key(name);
    w.Bool(value);
}

void JsonExtention::WriteProperty(data::JsonWriter& w, std::string_view name, double value) {
    w.Key(name);
    w.Double(value);
}

void JsonExtention::WriteProperty(data::JsonWriter& w, std::string_view name, int value) {
    w.Key(name);
    w.Int(value);
}
