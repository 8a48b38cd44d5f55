#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The project's layer names (index 0..31) and masks built from them.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    /// The layer's index, or -1 with a log line for a name the project does not define.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    /// One bit per named layer; unknown names add nothing (and log).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
