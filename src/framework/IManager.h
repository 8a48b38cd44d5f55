#pragma once

namespace NuvoFramework::Base {

/// A framework service with an install and uninstall step.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Install() = 0;
    virtual void Uninstall() = 0;
};

}  // namespace NuvoFramework::Base

namespace ScriptBaseModel::Base {

/// The script-side service interface of the same shape.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Install() = 0;
    virtual void Uninstall() = 0;
};

}  // namespace ScriptBaseModel::Base
