#pragma once

/// The life cycle of a battle-side service.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual void Install() = 0;
    virtual void Uninstall() = 0;
    virtual void OnUpdate() = 0;
};
