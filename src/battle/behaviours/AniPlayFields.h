#pragma once
#include <string>

/// The fields of the kinds that play a one-off or looping animation on a character
/// (behaviour and buff alike).
struct AniPlayFields {
    template <class Self, class IO>
    static void AniFields(Self& self, IO& io) {
        io("AniName", self.AniName);
        io("IsLoop", self.IsLoop);
        io("IsStop", self.IsStop);
        io("Scale", self.Scale);
        io("IsPlayEndNext", self.IsPlayEndNext);
    }

    std::string AniName;
    bool IsLoop = false;
    /// Walk and idle are held while it plays.
    bool IsStop = true;
    float Scale = 1;
    /// A one-off animation holds the list until it completes.
    bool IsPlayEndNext = false;
};
