#include "config/ConfigFileSource.h"

#include "resources/DocumentAccessor.h"

namespace config {

// Every table read goes through here.
std::optional<std::string> ReadConfigFile(const std::string& path) {
    return NuvoFramework::NuvoTool::DocumentAccessor::LoadStreamAsstesStr(path);
}

}  // namespace config
