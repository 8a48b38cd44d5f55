#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The bundle file format, version 1, all integers little-endian:
///
///     "HDAB"  u32 version
///     u32 name length, name bytes                 (the bundle's name, e.g. "first.ab")
///     u32 entry count
///     per entry: u32 path length, path bytes, u64 offset, u64 length
///     u64 blob size, then the blobs               (offsets are relative to the first blob)
///
/// Bundle bytes are outside input: reading checks every length and offset, and entry paths
/// must be relative, without "..", without a leading "/" and unique.
class BundleArchive {
public:
    static constexpr std::uint32_t Version = 1;
    static constexpr std::size_t MaxNameLength = 1024;

    struct Entry {
        std::string path;  // with its extension, "/" separated
        std::size_t offset = 0;  // from the start of the bundle bytes
        std::size_t length = 0;
    };
    struct Index {
        std::string name;
        std::vector<Entry> entries;
    };
    using File = std::pair<std::string, std::vector<std::uint8_t>>;

    /// The bytes of a bundle holding `files` (path, content) in the given order.
    static std::vector<std::uint8_t> Write(const std::string& bundleName, const std::vector<File>& files);
    /// The index of `bytes`; false with `error` set when they are not a valid bundle.
    static bool Read(std::span<const std::uint8_t> bytes, Index& index, std::string& error);
};

}  // namespace engine
