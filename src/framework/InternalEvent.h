/*
 * Compile-time string constants that share one prefix; the deleted constructor keeps the struct a
 * mere scope for them.
 */
#pragma once
#include <string_view>

/// The string message ids of the framework's own events.
struct InternalEvent final {
    InternalEvent() = delete;

    // The one id whose text after the prefix differs from its constant's name, so searching for
    // the name does not find the text.
    static constexpr std::string_view REMOTE_UPDATE_ERROR = "qvzUtVKjI=REMOTE_LOAD_FAIL";
    static constexpr std::string_view START_LOAD_REMOTE_CONFIG = "qvzUtVKjI=START_LOAD_REMOTE_CONFIG";
    static constexpr std::string_view START_ZIP_REMOTE_CONFIG = "qvzUtVKjI=START_ZIP_REMOTE_CONFIG";
    static constexpr std::string_view END_LOAD_REMOTE_CONFIG = "qvzUtVKjI=END_LOAD_REMOTE_CONFIG";
    static constexpr std::string_view HANDLING_REMOTE_RES = "qvzUtVKjI=HANDLING_REMOTE_RES";
    static constexpr std::string_view START_SHOW_LOADING = "qvzUtVKjI=START_SHOW_LOADING";
    static constexpr std::string_view START_UP = "qvzUtVKjI=START_UP";
    static constexpr std::string_view UI_SCROLL_ELEMENT = "qvzUtVKjI=UI_SCROLL_ELEMENT";
};
