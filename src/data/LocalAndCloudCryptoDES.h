#pragma once
#include "data/ILocalAndCloudCryptography.h"

/// The record files' DES cipher; a text that does not decrypt passes through.
class LocalAndCloudCryptoDES : public ILocalAndCloudCryptography {
public:
    std::string Encrypt(const std::string& text) override;
    std::string Decrypt(const std::string& text) override;
};
