#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct FriendConfig;

/// Announces a bond just effective in the role formation: the bonded roles' models, the
/// bond's name and buff icon, and the buff at the bond's level. Opened with [bond id];
/// leaving it marks the bond as seen.
class UINewFriendActive : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Friend/Canvas_NewFriendActive";
    static constexpr const char* TitlePicture = "jibantu";
    static constexpr int SlotCount = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const FriendConfig* friendConfig = nullptr;
    engine::Ref<engine::Text> text_Nmae;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> image_title;
    engine::Ref<engine::Button> button_Return;
    /// The slots under "Grid", each with the holder of its role model, and the model
    /// placed in each.
    std::array<engine::Ref<engine::UiRect>, SlotCount> recTrans_Slots;
    std::array<engine::Ref<engine::Transform>, SlotCount> modelHolders;
    std::array<engine::Ref<engine::SceneObject>, SlotCount> models;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReturn();

private:
    void ShowModels();
    std::string Description() const;
};
