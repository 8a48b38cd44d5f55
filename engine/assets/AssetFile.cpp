/*
 * Forwards the asset loaders' whole-file reads to the platform's File.
 */
#include "engine/assets/AssetFile.h"

#include "engine/platform/File.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> AssetFile::ReadAll(const std::string& path) { return File::ReadAllBytes(path); }

}  // namespace engine
