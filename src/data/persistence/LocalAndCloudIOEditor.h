#pragma once
#include "data/persistence/ILocalAndCloudIO.h"

/// The cloud copy kept in "CloudData/CloudSave.bin" under the persistent folder, for
/// builds without the platform service. Every callback runs at once with success.
class LocalAndCloudIOEditor : public ILocalAndCloudIO {
public:
    static constexpr const char* CloudDire = "CloudData/";
    static constexpr const char* CloudFile = "CloudSave.bin";

    /// "{}" when the folder or the file is missing.
    void GetCloudSave(GetCallBack callBack) override;
    void SetCloudSave(const std::string& text, BoolCallBack callBack) override;
    void DeleteCloudSave(BoolCallBack callBack) override;

private:
    static std::string Folder();
};
