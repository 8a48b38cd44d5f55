/*
 * Declares a pop-up with one set of widgets per rune quality, found once by FindMember and
 * rewritten from the config by OnShow, so no rates are kept between shows.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// A rune box's chance per rune quality. Shown with [0] `int` the box (0 or 1).
class UIGachaBoxInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_GachaBoxInfo";
    // Valid qualities run from 1 to this number. It also sets how many rows are looked up in the
    // prefab, so the two must agree.
    static constexpr int Qualities = 5;
    // Language id of a format text that takes the quality number.
    static constexpr int RankText = 511039;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    struct Row {
        engine::Ref<engine::UiRect> recTrans;
        engine::Ref<engine::Text> text_Rank;
        engine::Ref<engine::Text> text_RateRank;
    };
    engine::Ref<engine::Button> button_Return;
    std::array<Row, Qualities> rows;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReturn();
};
