#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/IManager.h"
#include "framework/Singleton.h"
#include "ui/IBaseUI.h"

/// The screen manager. Until its registry, layers and masks stand it only logs which
/// screen it was asked to open, so start-up shows its first screen in the log.
class UIManager : public NuvoFramework::Singleton::Singleton<UIManager>, public NuvoFramework::Base::IManager {
public:
    /// Loads a screen template by path; set before `Install`.
    std::function<engine::SceneObject*(const std::string&)> LoadResourceFunc;

    void Install() override;
    void Uninstall() override;
    NuvoFramework::UI::Base::IBaseUI* Show(const std::string& uiName, const NuvoFramework::UI::Base::ShowArgs& args = {});
    void Close(const std::string& uiName, bool isDestroy = false, bool useAnim = true, bool force = false,
               std::function<void()> exitCallback = nullptr);
    NuvoFramework::UI::Base::IBaseUI* GetUIByName(const std::string& name) const;
};
