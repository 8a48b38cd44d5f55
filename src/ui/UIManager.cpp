/*
 * Logs each requested screen name and opens nothing: showing and looking up a screen both return
 * null, so callers must cope with having no screen.
 */
#include "ui/UIManager.h"

#include "framework/Log.h"

void UIManager::Install() {}

void UIManager::Uninstall() { LoadResourceFunc = nullptr; }

NuvoFramework::UI::Base::IBaseUI* UIManager::Show(const std::string& uiName, const NuvoFramework::UI::Base::ShowArgs&) {
    Log::Info("UIManager.Show " + uiName, LogColor::green);
    return nullptr;
}

void UIManager::Close(const std::string&, bool, bool, bool, std::function<void()>) {}

NuvoFramework::UI::Base::IBaseUI* UIManager::GetUIByName(const std::string&) const { return nullptr; }
