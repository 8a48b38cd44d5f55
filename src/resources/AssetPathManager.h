#pragma once
#include <string>

#include "framework/Singleton.h"

/// Absolute paths under the packaged, persistent and temporary-cache folders.
class AssetPathManager : public NuvoFramework::Singleton::Singleton<AssetPathManager> {
public:
    /// Persistent folder + "/" + `filePath`, a plain path.
    std::string GetPersistentDataPath(const std::string& filePath);
    /// Packaged folder + "/" + `filePath` as an absolute URI (`useUri`) or path.
    std::string GetStreamAssetDataPath(const std::string& filePath, bool useUri);
    std::string GetTemporaryCachePath(const std::string& filePath, bool useUri);
    /// `filePath` taken whole.
    std::string GetDataPath(const std::string& filePath, bool useUri);

    /// The last URI-form result, before blanks were put back.
    std::string _tmpPath;

private:
    std::string Form(const std::string& text, bool useUri);
};

HD_SINGLETON_EXTERN(AssetPathManager);
