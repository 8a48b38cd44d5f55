#pragma once
#include "data/persistence/ILocalAndCloudIO.h"

/// The cloud copy kept by the platform's account service.
class LocalAndCloudIOSdk : public ILocalAndCloudIO {
public:
    void GetCloudSave(GetCallBack callBack) override;
    void SetCloudSave(const std::string& text, BoolCallBack callBack) override;
    void DeleteCloudSave(BoolCallBack callBack) override;
};
