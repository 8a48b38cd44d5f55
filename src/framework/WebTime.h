#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

/// Setting the game clock from the "Date" header of a web time source.
class WebTime {
public:
    /// The address of the web time source; empty (the default) leaves the clock alone.
    static void SetUrl(std::string url);
    static const std::string& Url();

    /// Parses an HTTP date ("ddd, dd MMM yyyy HH:mm:ss GMT", or with a "+hhmm"/"-hhmm"
    /// offset in place of "GMT") into seconds since 1970 UTC. Logs "时间转换错误..." and
    /// answers nullopt when the text is not such a date.
    static std::optional<std::int64_t> FormattingGMT(const std::string& gmt);

    /// Requests the source and sets the clock from its date, as a login would.
    static engine::Routine GetWebTime();
};
