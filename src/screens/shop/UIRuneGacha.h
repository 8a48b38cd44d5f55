#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// Draws from a rune box at once, opens the box, lists the runes one by one and offers
/// the same draw again. Shown with [0] `int` the draw button (0-7).
class UIRuneGacha : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_RuneGacha";
    static constexpr int ButtonCount = 8;
    static constexpr float BoxOpenSeconds = 2.0f;
    static constexpr float RunePopSeconds = 0.2f;
    static constexpr int DescText = 511034;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<RondixVerticalRect> loop_RuneList;
    engine::Ref<engine::Button> button_Confirm;
    engine::Ref<engine::Text> text_GachaDesc;
    std::array<engine::Ref<engine::Button>, ButtonCount> m_runeGachaButtons;
    std::array<engine::Ref<engine::Text>, ButtonCount> m_runeGachaPriceTexts;
    std::array<engine::Ref<engine::UiRect>, 2> recTrans_GachaBoxes;

    int m_idx = 0;
    int m_priceType = 0;
    std::vector<ItemIDNum> m_rewards;
    bool m_isInAni = false;

    ~UIRuneGacha() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Settles the draw button: a key button whose keys are short becomes its diamond twin.
    void Refresh();
    /// Pays, draws and credits; refused with nothing moved when the price cannot be paid.
    bool Gacha();
    void OnClickAgain();
    void OnClickConfirm();

private:
    int PriceAt(int idx) const;
    void ShowAgainButton();
    void ShowTip();
    void FillRune(int row, BaseScrollElement* cell);
    void StopDelays();
    std::int64_t openDelay_ = 0;
    std::vector<std::int64_t> popDelays_;
};
