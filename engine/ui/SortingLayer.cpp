/*
 * Translates between layer names, ids and draw positions by searching one small constant table. An
 * unknown name or id falls back to 0, except in IDToName, which returns an empty string.
 */
#include "engine/ui/SortingLayer.h"

#include <array>

#include "engine/core/Console.h"

namespace engine {
namespace {

struct NamedSortingLayer {
    int id;
    std::string_view name;
};
// In draw order.
constexpr std::array<NamedSortingLayer, 2> kSortingLayers{{{0, "Default"}, {1, "Top"}}};

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& l : kSortingLayers)
        if (l.name == name) return l.id;
    Console::LogWarning("Unknown sorting layer name: \"" + std::string(name) + "\"");
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& l : kSortingLayers)
        if (l.id == id) return std::string(l.name);
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    // The result is the table index, not the id, so reordering the table changes draw positions
    // while ids stay the same.
    for (std::size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i].id == id) return static_cast<int>(i);
    return 0;
}

}  // namespace engine
