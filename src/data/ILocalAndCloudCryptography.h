#pragma once
#include <string>

/// The cipher of the cloud text and of the record files.
class ILocalAndCloudCryptography {
public:
    virtual ~ILocalAndCloudCryptography() = default;
    virtual std::string Encrypt(const std::string& text) const = 0;
    virtual std::string Decrypt(const std::string& text) const = 0;
};
