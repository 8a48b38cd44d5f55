#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// The JSON text of a document that carries outside text (table cells, names from
/// files). The JSON writer throws on bytes that are not UTF-8; here they are replaced
/// by U+FFFD instead and one line names the document, so a bad cell never stops the
/// caller.
class JsonText {
public:
    template <class Json>
    static std::string Dump(const Json& document, std::string_view what) {
        try {
            return document.dump();
        } catch (const nlohmann::json::type_error&) {
            ReportInvalidText(what);
            return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

private:
    static void ReportInvalidText(std::string_view what);
};
