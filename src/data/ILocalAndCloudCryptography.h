#pragma once
#include <string>

/// The cipher of the cloud text.
class ILocalAndCloudCryptography {
public:
    virtual ~ILocalAndCloudCryptography() = default;
    virtual std::string Encrypt(const std::string& text) = 0;
    virtual std::string Decrypt(const std::string& text) = 0;
};
