/*
 * Declares the trap pop-up, whose widget references are found once and whose trap id and config
 * are replaced with each valid showing.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct TrapConfig;

/// Presents a trap just raised from level 0 to 1. Opened with [trap id]; without one it
/// closes at once.
class UITrapLevelUnlock : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Trap/Canvas_TrapLevelUnlock";
    static constexpr const char* TitlePicture = "yijiesuo";
    // Already ends in the 0 that precedes the quality, which is appended without padding.
    static constexpr const char* GradePrefix = "LoadImage/Hero_pingjie0";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int trapID = 0;
    // Not owned, and null when the table has no row for trapID.
    const TrapConfig* config = nullptr;
    // The references below are filled by FindMember, and the code tests those it uses for null
    // first, so a widget may be absent from the prefab.
    engine::Ref<engine::Image> image_unlockTitle;
    engine::Ref<engine::UiRect> recTrans_trap;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_trapName;
    engine::Ref<engine::Image> image_NameGrade;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Text> text_trapContent;
    engine::Ref<engine::UiRect> recTrans_Tip;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReturn();
};
