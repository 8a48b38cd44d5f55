#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"

/// One GET to a web service of the maker, whose replies are an envelope: a JSON object
/// with `code` (200 on success) and `data`, a string holding JSON text. The request has
/// the settings' time-out; an https address has its certificate checked.
class ZarnetServiceRequest {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    /// GETs `baseUrl` + `path` with `query`; `out` holds the parsed `data` when the
    /// transfer worked and the envelope says 200, and stays empty otherwise. `what` names
    /// the request in the log ("<what> Success <reply>").
    static engine::Routine Fetch(std::string baseUrl, std::string path, Query query, std::string what,
                                 std::shared_ptr<std::optional<nlohmann::json>> out);
    /// The address with every query value percent-escaped.
    static std::string Url(const std::string& baseUrl, const std::string& path, const Query& query);
    /// The `data` of an envelope text, or nothing (with `why` said) when it is not one
    /// of code 200 holding JSON text.
    static std::optional<nlohmann::json> ReadEnvelope(const std::string& text, std::string* why);
};
