#pragma once
#include <string>

#include "ui/core/ScreenRegistration.h"

/// A screen of a family whose members differ only in their template: `Base` at path `P`,
/// registered under it and closing by it (`Base` asks for its path through `OwnPath`).
template <class Base, const char* P>
class ScreenAt : public Base {
public:
    static constexpr const char* Path = P;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* OwnPath() const override { return Path; }
};
