#pragma once
#include <string>
#include <vector>

namespace engine {

/// Password-protected zip archives. Entry names come from outside, so extraction takes
/// only normalised relative names of plain files and folders; an archive with any other
/// entry (a link, "..", an absolute name) is refused before anything is written.
class ZipArchive {
public:
    /// Writes every file of the archive below `outputFolder`, each one replaced whole.
    static bool Extract(const std::string& archivePath, const std::string& outputFolder, const std::string& password,
                        std::string& error);
    /// A new archive (replacing any old one) holding each file under its file name,
    /// encrypted with AES-256 under `password`.
    static bool Write(const std::vector<std::string>& filePaths, const std::string& archivePath,
                      const std::string& password, std::string& error);
};

}  // namespace engine
