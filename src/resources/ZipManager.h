#pragma once
#include <string>
#include <vector>

/// Password-protected zip archives of the bundle update.
class ZipManager {
public:
    /// The archive password, a build setting (five digits).
    static std::string Password();

    /// Extracts the archive's files into `outputFolder`; throws std::runtime_error when it
    /// cannot, also for an archive holding links or names outside the folder.
    static void ExtractZipContent(const std::string& fileZipPath, const std::string& outputFolder,
                                  const std::string& password);
    /// Writes the files into a new password-protected archive; throws std::runtime_error
    /// when it cannot.
    static void CompressFileWithPassword(const std::vector<std::string>& addedFilePaths,
                                         const std::string& outputFilePath, const std::string& password);
};
