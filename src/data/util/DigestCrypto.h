#pragma once
#include "data/util/ICrypto.h"
#include "engine/platform/Crypto.h"

/// A digest over one of the engine's hash functions.
template <std::string (*Hash)(const engine::Bytes&)>
class DigestCrypto : public ICrypto {
public:
    std::string GetHash(const std::string& text) const override { return Hash(engine::Crypto::ToBytes(text)); }
    std::string GetFileHash(const std::string& path) const override;
};

namespace detail {
/// The file's bytes, or nothing (logged) when it cannot be read.
std::optional<engine::Bytes> ReadHashedFile(const std::string& path);
}  // namespace detail

template <std::string (*Hash)(const engine::Bytes&)>
std::string DigestCrypto<Hash>::GetFileHash(const std::string& path) const {
    auto bytes = detail::ReadHashedFile(path);
    return bytes ? Hash(*bytes) : std::string();
}

using CryptoMD5 = DigestCrypto<&engine::Crypto::Md5Hex>;
using CryptoSHA1 = DigestCrypto<&engine::Crypto::Sha1Hex>;

/// The shared digests.
class Crypto {
public:
    static inline const CryptoMD5 md5{};
    static inline const CryptoSHA1 sha1{};
};
