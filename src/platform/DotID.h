#pragma once
#include <string_view>

/// The statistics events; a member's name is the event's name.
enum class DotID { app_loading_show = 76, app_home_show = 77 };

constexpr std::string_view DotIDName(DotID id) {
    switch (id) {
        case DotID::app_loading_show: return "app_loading_show";
        case DotID::app_home_show: return "app_home_show";
    }
    return "";
}
