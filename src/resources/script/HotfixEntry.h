#pragma once

namespace LHotfixProject {

/// The compiled environment's entry class; a script assembly carries its own class of
/// the same full name, which then runs instead.
class HotfixEntry {
public:
    static void PreStart();
    /// Sets the UI controls' click sound and logs the environment's version line.
    static void Start();
    /// Makes the class reachable by name (once; later calls do nothing).
    static void Regist();
};

}  // namespace LHotfixProject
