#pragma once
#include <stdexcept>
#include <string>

#include "data/util/ICrypto.h"
#include "engine/platform/Crypto.h"

/// A digest over one of the engine's hash functions.
template <std::string (*Hash)(const engine::Bytes&)>
class DigestCrypto : public ICrypto {
public:
    std::string GetHash(const std::string& text) const override { return Hash(engine::Crypto::ToBytes(text)); }
    std::string GetFileHash(const std::string& path) const override;
};

/// A file to digest that is missing or cannot be read: no text stands for its digest.
class HashedFileUnreadable : public std::runtime_error {
public:
    explicit HashedFileUnreadable(const std::string& path) : std::runtime_error("GetFileHash: cannot read " + path) {}
};

namespace detail {
/// The file's bytes; throws `HashedFileUnreadable` when it cannot be read.
engine::Bytes ReadHashedFile(const std::string& path);
}  // namespace detail

template <std::string (*Hash)(const engine::Bytes&)>
std::string DigestCrypto<Hash>::GetFileHash(const std::string& path) const {
    return Hash(detail::ReadHashedFile(path));
}

using CryptoMD5 = DigestCrypto<&engine::Crypto::Md5Hex>;
using CryptoSHA1 = DigestCrypto<&engine::Crypto::Sha1Hex>;

/// The shared digests.
class Crypto {
public:
    static inline const CryptoMD5 md5{};
    static inline const CryptoSHA1 sha1{};
};
