#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"
#include "ui/core/IBaseUI.h"

/// The age-rating notice; holds one pause level of the loading while open.
class UIAgeTips : public NuvoFramework::Singleton::Singleton<UIAgeTips> {
public:
    UIAgeTips();
    /// Element 0 of `args`, when present, is the handler run after the notice closes.
    void Show(const NuvoFramework::UI::Base::ShowArgs& args = {});
    void Close();
    void OnClickExit();
    bool IsShown() const { return Root && Root->IsActiveSelf(); }

    engine::Ref<engine::SceneObject> Root;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_Content;
    std::function<void()> closeCallBack;
};

HD_SINGLETON_EXTERN(UIAgeTips);
