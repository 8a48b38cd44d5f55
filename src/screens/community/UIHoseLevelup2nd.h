#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Presents the floor or fitment piece a house level has just reached, with its buff.
/// Opened by the house screen with [level]; its close may lead on to the floor tutorials.
class UIHoseLevelup2nd : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/House/Canvas_HoseLevelup2nd";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::UiRect> recTrans_MoveRoot;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_AttName;
    engine::Ref<engine::Image> image_Up;
    engine::Ref<engine::Text> text_AttNum;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::UiRect> recTrans_NoBuff;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickReturn();
};
