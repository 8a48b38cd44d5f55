#include "resources/script/HotfixScreenPaths.h"

#include "engine/core/Engine.h"

namespace {

std::map<std::string, std::string>& Paths() {
    static std::map<std::string, std::string> paths;
    static const bool hooked = (engine::AddResetHook([] { paths.clear(); }), true);
    (void)hooked;
    return paths;
}

}  // namespace

void HotfixScreenPaths::Regist(const std::string& className, const std::string& templatePath) {
    Paths()[className] = templatePath;
}

std::string HotfixScreenPaths::PathOf(const std::string& className) {
    auto it = Paths().find(className);
    return it == Paths().end() ? std::string{} : it->second;
}

const std::map<std::string, std::string>& HotfixScreenPaths::All() { return Paths(); }
