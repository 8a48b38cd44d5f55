/*
 * Declares the two-tab shop screen, its node references and the state it carries from a showing to
 * its first tab.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/shop/ExComShopNewTable1.h"
#include "screens/shop/ExComShopNewTable2.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The new shop with its two tabs. Shown with nothing, or with [0] `float` the scroll
/// position (0 bottom, 1 top) of the tab that opens first.
class UINewShop : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_NewShop";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    // Filled by OnShow and emptied by the first tab handler that runs, so it holds values only in
    // between.
    NuvoFramework::UI::Base::ShowArgs argsToTable;
    std::unique_ptr<ExComShopNewTable1> exCom_ShopNewTable1;
    std::unique_ptr<ExComShopNewTable2> exCom_ShopNewTable2;
    engine::Ref<engine::Toggle> toggle_Table1;
    engine::Ref<engine::Toggle> toggle_Table2;
    engine::Ref<engine::UiRect> recTrans_red1;
    engine::Ref<engine::UiRect> recTrans_red2;
    engine::Ref<engine::Button> button_Return;

    ~UINewShop() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    // The parameter is there to fit the message handler's signature. Its default lets OnShow call
    // the method directly.
    void SetRedDots(MsgArgs* args = nullptr);
    void OnClickReturn();

private:
    // Both tab handlers act on true alone, as each switches the other's toggle off.
    void OnTable1(bool on);
    void OnTable2(bool on);
    // Kept as a member so that Register and UnRegister are given the same handler.
    MsgManager::Handler redRefresh_ = MsgManager::MsgDelegate::Bind(this, &UINewShop::SetRedDots);
};
