#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Covers everything on the Global layer and swallows every touch while the game waits
/// for the platform or a tutorial step; it leaves the modal mask alone.
class UIClickMask : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_ClickMask";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::UiRect> recTrans_Mask;
    engine::Ref<engine::Image> image_;

    void FindMember() override;
    void OnAwake() override {}

private:
    void SetUIType();
};
