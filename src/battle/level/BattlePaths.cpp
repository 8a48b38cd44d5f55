/*
 * Trims a known file extension from the end of a copied name, matching case exactly and leaving
 * other names unchanged.
 */
#include "battle/level/BattlePaths.h"

#include <string_view>

namespace BattlePaths {

namespace {

bool CutSuffix(std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    s.resize(s.size() - suffix.size());
    return true;
}

}  // namespace

std::string WithoutTemplateExtension(const std::string& path) {
    std::string out = path;
    CutSuffix(out, ".json");
    return out;
}

std::string WithoutSoundExtension(const std::string& name) {
    std::string out = name;
    // At most one extension goes: "hit.wav.mp3" becomes "hit.wav", as .wav is tried only after
    // .mp3 failed to match.
    if (!CutSuffix(out, ".mp3")) CutSuffix(out, ".wav");
    return out;
}

}  // namespace BattlePaths
