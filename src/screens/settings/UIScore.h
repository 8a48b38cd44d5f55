#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"

/// The five-star rating pop-up: a tapped star fills it and those left of it and closes;
/// only the fifth calls the account's rating hook. No rating is stored.
class UIScore : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Score/Canvas_Score";
    static constexpr int StarCount = 5;
    static int RegistSystem(const std::string& className);

    std::array<engine::Ref<engine::UiRect>, StarCount> recTrans_StarArray;
    std::array<engine::Ref<engine::Button>, StarCount> button_StarArray;
    std::array<engine::Ref<engine::Image>, StarCount> image_CenterArray;
    engine::Ref<engine::Button> button_No;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickStar(int index);
    /// The account's rating hook; a five-star rating's only effect.
    virtual void OnClickYes();
    void OnClickClose();
};
