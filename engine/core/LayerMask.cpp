/*
 * Looks layers up by name or index in one fixed table, scanned from the front, and builds masks by
 * sending each name through `NameToLayer`, which is where unknown names get logged.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Console.h"

namespace engine {
namespace {

// The project settings' layer table; unlisted indices are unnamed.
struct NamedLayer {
    int index;
    std::string_view name;
};
// The size is written out: an entry too many fails to compile, while one too few leaves a last row
// of index 0 and an empty name.
constexpr std::array<NamedLayer, 8> kLayers{{{0, "Default"},
                                             {5, "UI"},
                                             {8, "Dialogue"},
                                             {9, "Player"},
                                             {10, "Enemy"},
                                             {11, "Other"},
                                             {13, "UIMain"},
                                             {14, "Guid"}}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& l : kLayers)
        if (l.name == name) return l.index;
    Console::LogWarning("Unknown layer name: \"" + std::string(name) + "\"");
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& l : kLayers)
        if (l.index == layer) return std::string(l.name);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
