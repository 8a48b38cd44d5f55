#pragma once
#include <string>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "resources/RsLoadManager.h"

/// The least a screen's template holds for the screen manager to open it: a root named
/// `root` with the animated container under it, added at `path` under the name `name`.
inline void BareTemplate(const std::string& path, const std::string& name, const std::string& root) {
    engine::AssetTestHooks::Add(path, engine::Template::FromJson(name, R"({"name": ")" + root +
                                                                           R"(", "children": [{"name": "Container_Anim"}]})"));
}

/// A probe screen's template, named as its path.
inline void ProbeTemplate(const std::string& path) { BareTemplate(path, path, "Probe"); }

/// A stand-in screen's template, named as the loader names the path's file.
inline void StandInTemplate(const std::string& path) {
    BareTemplate(path, RsLoadManager::CheckAlternaltiveName(path), "S");
}
