#pragma once
#include <any>
#include <vector>

#include "resources/script/IBaseUI.h"

/// The base of every screen, here with only its overridable hooks; the screen
/// manager's subsystem adds the rest over this class.
class BaseUI : public IBaseUI {
public:
    virtual void OnClose() {}
    virtual void OnShow(std::vector<std::any> args) {}
    virtual void Dispose() {}
    virtual void OnAdapter() {}
    virtual void OnBackPushed() {}
    /// Every screen defines it.
    virtual void OnAwake() = 0;
    virtual void OnEnabled(bool replay) {}
    virtual void OnDisabled(bool freeze) {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void FindMember() {}
};
