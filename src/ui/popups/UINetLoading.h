#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The cover with a title, a message and dots that the purchase flow shows while it
/// waits for the store. Shown with [title language id, message language id].
class UINetLoading : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_NetLoading";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<CustomText::Text> text_Title;
    engine::Ref<CustomText::Text> text_Content;

    void FindMember() override;
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

private:
    void SetUIType();
};
