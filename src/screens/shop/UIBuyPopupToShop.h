#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Tells how much of an item is missing and leads to the new shop. Shown with [0] `int`
/// the item, [1] `std::int64_t` the shortfall, [2] `int` the tip's text id.
class UIBuyPopupToShop : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyPopupToShop";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int m_itemID = 0;
    std::int64_t m_Num = 0;
    int m_langID = 0;
    engine::Ref<engine::Button> button_BtnGoto;
    engine::Ref<engine::Image> image_ItemIcon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Text> text_Tip;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnClickGoto();
    void OnClickReturn();
};
