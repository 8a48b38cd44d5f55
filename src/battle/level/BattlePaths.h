#pragma once
#include <string>

/// Names as designers paste them into battle data: asset paths with the template-file
/// extension and sound names with their file's extension, trimmed to what the loaders take.
namespace BattlePaths {

/// `path` without a trailing ".json".
std::string WithoutTemplateExtension(const std::string& path);
/// `name` without a trailing ".mp3", or else a trailing ".wav".
std::string WithoutSoundExtension(const std::string& name);

}  // namespace BattlePaths
