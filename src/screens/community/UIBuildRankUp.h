#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"

/// The frame every building's rank-up pop-up shares: opened by the community with no
/// arguments when a building rises to level 2 or more, titled in the player's language,
/// and closed (kept for the next time) by its return button. It stands under the
/// pop-up path of each building whose own pop-up adds nothing yet.
class UIBuildRankUp : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr std::array<const char*, 3> Paths{
        "Prefabs/UI/Community/Hospital/Canvas_Build_HospitalRankUp",
        "Prefabs/UI/Community/Recycling/Canvas_Build_RecyclingRankUp",
        "Prefabs/UI/Community/WishTree/Canvas_Build_WishTreeRankUp",
    };
    static constexpr const char* TitleSprite = "jingjiechengg";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Image> image_NameGrade;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnClickReturn();
};
