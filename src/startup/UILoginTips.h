#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "ui/core/IBaseUI.h"

/// The prompt after a failed login: one button that logs in again.
class UILoginTips : public NuvoFramework::Singleton::Singleton<UILoginTips> {
public:
    UILoginTips();
    void Show(const NuvoFramework::UI::Base::ShowArgs& args = {});
    void Close();
    void OnClickRelogin();
    bool IsShown() const { return Root && Root->IsActiveSelf(); }

    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::Button> button_Relogin;
};

HD_SINGLETON_EXTERN(UILoginTips);
