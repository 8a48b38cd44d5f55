#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The project's sorting layers in draw order: "Default" (id 0) under "Top". A canvas on a
/// later layer draws, and takes hits, above every canvas on an earlier one.
class SortingLayer {
public:
    /// The layer's id, or 0 ("Default") with a log line for an unknown name.
    static int NameToID(std::string_view name);
    /// The name of a layer id, empty for an unknown id.
    static std::string IDToName(int id);
    /// The layer's place in the draw order (0 for the first); unknown ids count as "Default".
    static int GetLayerValueFromID(int id);
};

}  // namespace engine
