#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A sound clip. The engine is headless: only the name and the length are kept.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, float lengthSeconds);
    float length() const { return length_; }

    /// A clip from the bytes of a PCM ".wav" file; null when the header is not one.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);

private:
    float length_;
};

}  // namespace engine
