#pragma once
#include <string>

/// The registration of a screen that opens one template: the screen manager keeps class
/// `className` for `path` (the first class registered for a path keeps it). Called from
/// a screen's `RegistSystem` at install. Always 1, as the manager expects.
int RegistScreenAt(const char* path, const std::string& className);
