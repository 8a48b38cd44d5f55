#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct CommunityBuildConfig;

/// Announces a building just built on the community scene: its name, description and
/// icon. Opened with [building id]; without one it closes at once.
class UIUnlockSpaceBuild : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Canvas_UnlockSpaceBuild";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int ID = 0;
    const CommunityBuildConfig* config = nullptr;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> image_Icon;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReturn();
};
