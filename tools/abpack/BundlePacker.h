#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools {

/// Packs asset folders into bundle files with their lists. Every subfolder of the source
/// folder becomes one bundle named after it ("first.ab", "loading"), holding every file
/// below it by its relative path. Beside the bundles it writes "ABPath.csv" (asset path
/// without extension, bundle name) and "ABVersion.csv" (bundle name, version, MD5).
class BundlePacker {
public:
    struct Options {
        std::string source;
        std::string output;
        int version = 1;
    };
    /// False with `error` set when a folder cannot be read, a file name cannot be listed
    /// (a "," or line break in it, an unsafe path, an asset path given twice) or a file
    /// cannot be written.
    static bool Pack(const Options& options, std::string& error);

    /// The lower-case hex MD5 digest of `bytes`.
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);
};

}  // namespace tools
