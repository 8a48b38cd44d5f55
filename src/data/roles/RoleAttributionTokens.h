#pragma once
#include <string>

/// The attribution service's event tokens for a player's first role of a quality and
/// first star-up, one per platform; a build may set its own before start-up.
struct RoleAttributionTokens {
    static inline std::string FirstQuality3 = "zqr301";
    static inline std::string FirstQuality3IOS = "zqr302";
    static inline std::string FirstQuality4 = "zqr401";
    static inline std::string FirstQuality4IOS = "zqr402";
    static inline std::string FirstStarUp = "zqs101";
    static inline std::string FirstStarUpIOS = "zqs102";
};
