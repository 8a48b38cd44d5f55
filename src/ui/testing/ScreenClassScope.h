#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/UIClassRegistry.h"

/// The screen classes a test adds go with it, so a later test in the same program installs
/// only its own; and a class registered under a path another class already holds fails the
/// test, since the first registration wins and the later one never opens there.
class ScreenClassScope {
public:
    ScreenClassScope()
        : before_(UIClassRegistry::All()),
          ignored_(UIClassRegistry::RegistrationIgnored().Add(
              [](const std::string& path, const std::string& kept, const std::string& ignored) {
                  ADD_FAILURE() << "the screen class " << ignored << " registered under " << path << ", which "
                                << kept << " already holds: it never opens there";
              })) {}
    ~ScreenClassScope() {
        UIClassRegistry::RegistrationIgnored().Remove(ignored_);
        UIClassRegistry::Restore(std::move(before_));
    }
    ScreenClassScope(const ScreenClassScope&) = delete;
    ScreenClassScope& operator=(const ScreenClassScope&) = delete;

private:
    std::vector<UIClassRegistry::Entry> before_;
    engine::HandlerKey ignored_;
};
