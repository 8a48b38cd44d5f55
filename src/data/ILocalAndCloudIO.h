#pragma once
#include <functional>
#include <string>

/// Where the cloud copy of the save is kept.
class ILocalAndCloudIO {
public:
    virtual ~ILocalAndCloudIO() = default;
    virtual void GetCloudSave(std::function<void(bool, const std::string&)> callBack) = 0;
    virtual void SetCloudSave(const std::string& text, std::function<void(bool)> callBack) = 0;
    virtual void DeleteCloudSave(std::function<void(bool)> callBack) = 0;
};
