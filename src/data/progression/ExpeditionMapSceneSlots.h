#pragma once
#include <functional>

/// The map scene lives above the data layer; start-up fills these so that the expedition
/// manager can bring the scene up and down with itself. Empty slots are skipped.
struct ExpeditionMapSceneSlots {
    static inline std::function<void()> Install;
    static inline std::function<void()> UnInstall;
};
