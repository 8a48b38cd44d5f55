#pragma once
#include <map>
#include <string>

/// Template paths that script screens register from their `RegistSystem`, by class
/// name. The screen manager's subsystem reads them when it stands.
class HotfixScreenPaths {
public:
    static void Regist(const std::string& className, const std::string& templatePath);
    /// Empty for a class that registered nothing.
    static std::string PathOf(const std::string& className);
    static const std::map<std::string, std::string>& All();
};
