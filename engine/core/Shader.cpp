/*
 * Keeps the global shader values in one map, created on first use and shared by every caller, so a
 * value persists until it is overwritten or Reset empties the map.
 */
#include "engine/core/Shader.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::string, float>& Globals() {
    static std::unordered_map<std::string, float> g;
    return g;
}
}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float v) { Globals()[name] = v; }
float Shader::GetGlobalFloat(const std::string& name) {
    auto it = Globals().find(name);
    return it == Globals().end() ? 0.0f : it->second;
}
void Shader::Reset() { Globals().clear(); }

}  // namespace engine
