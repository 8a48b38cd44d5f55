#pragma once

namespace NuvoFramework::NuvoPool {

/// What an `ObjectPool` element does when handed out and when taken back.
class IPoolClass {
public:
    virtual ~IPoolClass() = default;
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace NuvoFramework::NuvoPool
