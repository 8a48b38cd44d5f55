#pragma once
#include "data/persistence/ILocalAndCloudCryptography.h"

/// The framework's DES string cipher: the record-file format.
class LocalAndCloudCryptoDES : public ILocalAndCloudCryptography {
public:
    std::optional<std::string> Encrypt(const std::string& text) const override;
    /// The text itself when it does not decrypt ("{}", a plain record file).
    std::string Decrypt(const std::string& text) const override;
    bool IsUsable() const override;
};
