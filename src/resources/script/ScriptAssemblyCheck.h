#pragma once
#include <optional>
#include <string>

#include "engine/platform/File.h"

/// Code from the data folders runs only when it is the code the version file names.
/// "ScriptHot/dllverion.bin" holds key "=" version, and a third field after another
/// "=" holds the MD5 of the assembly; the update writes and checks the same field.
class ScriptAssemblyCheck {
public:
    static constexpr const char* CONFIG_VERSION = "ScriptHot/dllverion.bin";

    /// The version: after the first "=" up to the next "=" or the end; empty without "=".
    static std::string Version(const std::string& versionText);
    /// The digest field, or empty when the text has none.
    static std::string Md5(const std::string& versionText);
    /// True when the version text carries a digest equal to the assembly's MD5.
    static bool Verify(const engine::Bytes& assembly, const std::optional<std::string>& versionText);
};
