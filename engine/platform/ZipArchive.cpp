#include "engine/platform/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <memory>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Path.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

bool IsLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// The entry's name as a folder ("a/") or file ("a/b") name; false for an entry that
/// must not be written.
bool CheckEntry(zip_t* zip, zip_uint64_t index, std::string& name, bool& folder, std::string& error) {
    const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    if (!raw) return Fail(error, "unreadable entry name");
    name = raw;
    folder = !name.empty() && name.back() == '/';
    if (folder) name.pop_back();
    if (!Path::IsSafeRelative(name)) return Fail(error, "unsafe entry name: " + std::string(raw));
    if (IsLink(zip, index)) return Fail(error, "link entry refused: " + name);
    return true;
}

bool ExtractFile(zip_t* zip, zip_uint64_t index, const std::string& target, std::string& error) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0) return Fail(error, zip_strerror(zip));
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!file) return Fail(error, zip_strerror(zip));
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    zip_int64_t read = zip_fread(file.get(), data.data(), stat.size);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return Fail(error, "cannot read entry: " + std::string(zip_file_strerror(file.get())));
    return WriteFileAtomically(target, data, &error);
}

}  // namespace

bool ZipArchive::Extract(const std::string& archivePath, const std::string& outputFolder, const std::string& password,
                         std::string& error) {
    int code = 0;
    Archive zip(zip_open(archivePath.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = "cannot open " + archivePath + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    if (!password.empty() && zip_set_default_password(zip.get(), password.c_str()) != 0)
        return Fail(error, zip_strerror(zip.get()));
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    std::vector<std::pair<std::string, bool>> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        std::string name;
        bool folder = false;
        if (!CheckEntry(zip.get(), static_cast<zip_uint64_t>(i), name, folder, error)) return false;
        entries.emplace_back(std::move(name), folder);
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto& [name, folder] = entries[static_cast<std::size_t>(i)];
        const std::string target = outputFolder + "/" + name;
        if (folder) {
            if (!Path::CreateDirectory(target)) return Fail(error, "cannot create " + target);
        } else if (!ExtractFile(zip.get(), static_cast<zip_uint64_t>(i), target, error)) {
            return false;
        }
    }
    return true;
}

bool ZipArchive::Write(const std::vector<std::string>& filePaths, const std::string& archivePath,
                       const std::string& password, std::string& error) {
    int code = 0;
    Archive zip(zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code), zip_discard);
    if (!zip) return Fail(error, "cannot create " + archivePath);
    for (const std::string& path : filePaths) {
        zip_source_t* source = zip_source_file(zip.get(), path.c_str(), 0, -1);
        if (!source) return Fail(error, "cannot read " + path + ": " + zip_strerror(zip.get()));
        const std::string name = std::filesystem::path(path).filename().string();
        zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Fail(error, "cannot add " + path + ": " + zip_strerror(zip.get()));
        }
        if (!password.empty() &&
            zip_file_set_encryption(zip.get(), static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0)
            return Fail(error, "cannot encrypt " + path + ": " + zip_strerror(zip.get()));
    }
    if (zip_close(zip.get()) != 0) return Fail(error, "cannot write " + archivePath + ": " + zip_strerror(zip.get()));
    zip.release();
    return true;
}

}  // namespace engine
