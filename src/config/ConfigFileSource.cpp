#include "config/ConfigFileSource.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Application.h"

namespace config {

// Every table read goes through here, so the packaged-file reader can take over in
// this one function.
std::optional<std::string> ReadConfigFile(const std::string& path) {
    std::ifstream in(engine::Application::streamingAssetsPath() + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace config
