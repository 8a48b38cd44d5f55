#pragma once
#include <fmt/format.h>

#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// Names `object` from a format without a string of its own: an object renamed each time
/// it is reused (a pooled bullet) then allocates nothing once its name has had the room.
template <class... Args>
void SetNameFormatted(Object& object, fmt::format_string<Args...> format, Args&&... args) {
    char text[128];
    const auto out = fmt::vformat_to_n(text, sizeof text, fmt::string_view(format), fmt::make_format_args(args...));
    if (out.size <= sizeof text)
        object.SetName(std::string_view(text, out.size));
    else
        object.SetName(fmt::vformat(fmt::string_view(format), fmt::make_format_args(args...)));
}

}  // namespace engine
