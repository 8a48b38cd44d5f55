#pragma once
#include <optional>
#include <string>

#include "framework/Singleton.h"

namespace NuvoFramework::NuvoTool {

/// Every read of a data file goes through here; it hides whether the file is packaged,
/// in the persistent folder or in the temporary cache.
class DocumentAccessor : public NuvoFramework::Singleton::Singleton<DocumentAccessor> {
public:
    /// Text of the packaged file at `pathHalf` (relative, "/" separated), or nullopt when
    /// it is missing. Blocks the calling thread for at most 3 s; logs nothing.
    static std::optional<std::string> LoadStreamAsstesStr(const std::string& pathHalf);
};

}  // namespace NuvoFramework::NuvoTool

using NuvoFramework::NuvoTool::DocumentAccessor;
