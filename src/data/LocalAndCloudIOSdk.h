#pragma once
#include "data/ILocalAndCloudIO.h"

/// The cloud copy kept by the platform's account service.
class LocalAndCloudIOSdk : public ILocalAndCloudIO {
public:
    void GetCloudSave(std::function<void(bool, const std::string&)> callBack) override;
    void SetCloudSave(const std::string& text, std::function<void(bool)> callBack) override;
    void DeleteCloudSave(std::function<void(bool)> callBack) override;
};
