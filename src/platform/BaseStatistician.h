#pragma once
#include <string>

#include "platform/SdkCallBacks.h"

/// Base of the statistics adapters: `Register` adds `DOT` and `DOTCom` to the
/// statistics hub's events and binds install, user properties and uninstall into its
/// slots; `UnRegister` removes exactly those.
class BaseStatistician {
public:
    virtual ~BaseStatistician() = default;

    void Register();
    void UnRegister();

    /// `value` empty means none; `tag` "adjust" marks an attribution event.
    virtual void DOT(std::string key, std::string value, std::string tag) = 0;
    virtual void DOTCom(std::string key, std::string value) {}
    virtual void SetUserProperty(std::string attributeKVJson, std::string setWay) {}
    virtual void Install(SdkBoolCallBack callBack) = 0;
    virtual void UnInstall() {}
};
