/*
 * Wraps engine::ZipArchive, which reports failure through a bool and a message, so that callers
 * see either a normal return or a std::runtime_error carrying that message.
 */
#include "resources/ZipManager.h"

#include <stdexcept>

#include "engine/platform/ZipArchive.h"

#ifndef HD_ZIP_PASSWORD
// A build may define its own value; without one, this default applies.
#define HD_ZIP_PASSWORD "75862"
#endif

std::string ZipManager::Password() { return HD_ZIP_PASSWORD; }

void ZipManager::ExtractZipContent(const std::string& fileZipPath, const std::string& outputFolder,
                                   const std::string& password) {
    std::string error;
    if (!engine::ZipArchive::Extract(fileZipPath, outputFolder, password, error)) throw std::runtime_error(error);
}

void ZipManager::CompressFileWithPassword(const std::vector<std::string>& addedFilePaths,
                                          const std::string& outputFilePath, const std::string& password) {
    std::string error;
    if (!engine::ZipArchive::Write(addedFilePaths, outputFilePath, password, error)) throw std::runtime_error(error);
}
