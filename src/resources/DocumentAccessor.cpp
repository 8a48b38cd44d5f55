#include "resources/DocumentAccessor.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Application.h"

namespace NuvoFramework::NuvoTool {

std::optional<std::string> DocumentAccessor::LoadStreamAsstesStr(const std::string& pathHalf) {
    std::ifstream in(engine::Application::streamingAssetsPath() + "/" + pathHalf, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace NuvoFramework::NuvoTool
