#pragma once
#include <functional>
#include <string>

/// Moves the encrypted cloud text to and from the cloud. Callbacks come later, on the
/// main thread.
class ILocalAndCloudIO {
public:
    using GetCallBack = std::function<void(bool, const std::string&)>;
    using BoolCallBack = std::function<void(bool)>;

    virtual ~ILocalAndCloudIO() = default;
    virtual void GetCloudSave(GetCallBack callBack) = 0;
    virtual void SetCloudSave(const std::string& text, BoolCallBack callBack) = 0;
    virtual void DeleteCloudSave(BoolCallBack callBack) = 0;
};
