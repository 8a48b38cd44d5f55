/*
 * Reads a file's bytes for hashing and turns a failed read into `HashedFileUnreadable`.
 */
#include "data/util/DigestCrypto.h"

#include "engine/platform/File.h"

engine::Bytes detail::ReadHashedFile(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) throw HashedFileUnreadable(path);
    return std::move(*bytes);
}
