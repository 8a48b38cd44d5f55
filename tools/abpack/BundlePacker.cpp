/*
 * Turns each direct subfolder of a source folder into one archive file and records the result in
 * two CSV lists. Pack walks the subfolders in sorted order; for each, CollectFiles loads the files
 * into memory, BundleArchive::Write makes the archive bytes, and those bytes are written and
 * hashed. The list texts grow in memory along the way and reach the disk only after the last
 * bundle, so a run that fails earlier leaves the lists in the output folder as they were.
 */
#include "tools/abpack/BundlePacker.h"

#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleArchive.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::AssetPath;
using engine::BundleArchive;

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// The lists are written without quoting, so a comma in a name would read as a new cell and a line
// break as a new row.
bool Listable(const std::string& s) { return s.find_first_of(",\r\n") == std::string::npos; }

bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream buffers, so a full disk may show only at the flush; a failed open is caught here
    // too, because the stream stays in its failed state.
    return static_cast<bool>(out.flush());
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

/// The files below `folder` as (relative path, bytes), sorted by path.
bool CollectFiles(const fs::path& folder, std::vector<BundleArchive::File>& files, std::string& error) {
    std::vector<std::string> paths;
    std::error_code ec;
    // Stepping with increment(ec) puts a read error in `ec` and ends the loop, so the check after
    // it is what tells a broken walk from a finished one.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) paths.push_back(fs::relative(it->path(), folder).generic_string());
    if (ec) return Fail(error, "cannot read " + folder.string() + ": " + ec.message());
    // Directory order is unspecified; sorting gives the archive and the path list the same file
    // order on every machine.
    std::sort(paths.begin(), paths.end());
    for (const std::string& rel : paths) {
        if (!AssetPath::IsSafeRelative(rel) || !Listable(rel))
            return Fail(error, "file name cannot be listed: " + (folder / rel).string());
        auto bytes = engine::AssetFile::ReadAll((folder / rel).string());
        if (!bytes) return Fail(error, "cannot read " + (folder / rel).string());
        files.emplace_back(rel, std::move(*bytes));
    }
    return true;
}

}  // namespace

// An empty result means that OpenSSL refused a step; a finished MD5 digest gives 32 characters.
// The unique_ptr frees the context on each way out.
std::string BundlePacker::Md5Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x90 gives '9' (0x90 >> 4), then '0' (0x90 & 15).
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

bool BundlePacker::Pack(const Options& o, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> folders;
    // Only folders directly under the source count; a file lying beside them goes into no bundle.
    for (fs::directory_iterator it(o.source, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory()) folders.push_back(it->path());
    if (ec) return Fail(error, "cannot read " + o.source + ": " + ec.message());
    std::sort(folders.begin(), folders.end());
    fs::create_directories(o.output, ec);
    if (ec) return Fail(error, "cannot create " + o.output + ": " + ec.message());

    std::string pathList = "AssetPath,BundleName\n";
    std::string versionList = "AbName,Version,MD5\n";
    // Shared by all bundles, because the path list maps an asset path to one bundle and so cannot
    // hold the same path twice.
    std::set<std::string> assetPaths;
    for (const fs::path& folder : folders) {
        std::string bundle = folder.filename().string();
        if (!AssetPath::IsSafeRelative(bundle) || !Listable(bundle))
            return Fail(error, "bundle name cannot be listed: " + bundle);
        std::vector<BundleArchive::File> files;
        if (!CollectFiles(folder, files, error)) return false;
        for (const auto& f : files) {
            // Two files that differ only in extension collide here: "Config/Same.txt" in one
            // folder and "Config/Same.json" in another both become "Config/Same".
            std::string assetPath(AssetPath::WithoutExtension(f.first));
            if (!assetPaths.insert(assetPath).second) return Fail(error, "asset path given twice: " + assetPath);
            pathList += assetPath + "," + bundle + "\n";
        }
        std::vector<std::uint8_t> bytes = BundleArchive::Write(bundle, files);
        if (!WriteFile(fs::path(o.output) / bundle, bytes)) return Fail(error, "cannot write bundle " + bundle);
        // The digest is taken from the bytes in memory that were just written, not from the file
        // read back.
        versionList += bundle + "," + std::to_string(o.version) + "," + Md5Hex(bytes) + "\n";
    }
    if (!WriteText(fs::path(o.output) / "ABPath.csv", pathList) ||
        !WriteText(fs::path(o.output) / "ABVersion.csv", versionList))
        return Fail(error, "cannot write the lists in " + o.output);
    return true;
}

}  // namespace tools
