#include "data/util/DigestCrypto.h"

#include "engine/platform/File.h"
#include "framework/Log.h"

std::optional<engine::Bytes> detail::ReadHashedFile(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) Log::Error("GetFileHash: cannot read " + path, LogColor::red);
    return bytes;
}
