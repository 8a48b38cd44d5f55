#pragma once
#include "data/persistence/ILocalAndCloudCryptography.h"

/// No cipher: texts pass unchanged both ways.
class LocalAndCloudCryptoEditor : public ILocalAndCloudCryptography {
public:
    std::optional<std::string> Encrypt(const std::string& text) const override { return text; }
    std::string Decrypt(const std::string& text) const override { return text; }
};
