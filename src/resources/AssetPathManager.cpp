/*
 * Joins a relative name to one of the platform's base folders, then passes all but the persistent
 * form through `Form`, which parses and unescapes it.
 */
#include "resources/AssetPathManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Uri.h"

std::string AssetPathManager::GetPersistentDataPath(const std::string& filePath) {
    return engine::Application::persistentDataPath() + "/" + filePath;
}

std::string AssetPathManager::GetStreamAssetDataPath(const std::string& filePath, bool useUri) {
    return Form(engine::Application::streamingAssetsPath() + "/" + filePath, useUri);
}

std::string AssetPathManager::GetTemporaryCachePath(const std::string& filePath, bool useUri) {
    return Form(engine::Application::temporaryCachePath() + "/" + filePath, useUri);
}

std::string AssetPathManager::GetDataPath(const std::string& filePath, bool useUri) { return Form(filePath, useUri); }

// Even with `useUri` false the text is parsed as a URI first, and both forms overwrite the shared
// `_tmpPath`, so its value lasts until the next call.
std::string AssetPathManager::Form(const std::string& text, bool useUri) {
    engine::Uri uri(text);
    _tmpPath = engine::Uri::UnescapeDataString(useUri ? uri.AbsoluteUri() : uri.AbsolutePath());
    return engine::Uri::UnescapeWithBlanks(_tmpPath);
}

HD_SINGLETON_INSTANTIATE(AssetPathManager);
