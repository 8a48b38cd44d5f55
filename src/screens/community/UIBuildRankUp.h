#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"

/// The frame every building's rank-up pop-up shares: opened by the community with no
/// arguments when a building rises to level 2 or more, titled in the player's language,
/// and closed (kept for the next time) by its return button. Each building's pop-up adds
/// its own content.
class UIBuildRankUp : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* TitleSprite = "jingjiechengg";

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Image> image_NameGrade;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnClickReturn();

protected:
    /// Where the template keeps the return button, below the animated root.
    std::string returnPath = "Button_Return";
};
