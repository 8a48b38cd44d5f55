#pragma once
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/shop/ExComShopGem.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The shelf shop: six goods bought with diamonds, a refresh gated by a countdown and a
/// daily cap, and the gems-for-adverts ladder. Registered under its path; shown with no
/// arguments.
class UIShop : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_Shop";
    static constexpr const char* ShopFreeMulitpChoukaFunc = "ShopFreeMulitpChouka";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// Seconds gathered towards the next countdown tick.
    float curTime = 0;
    std::unique_ptr<ExComShopGem> exCom_ShopGem;
    engine::Ref<engine::UiRect> recTrans_RefreshInfo_Root;
    engine::Ref<engine::Text> text_RefreshTimer;
    engine::Ref<engine::Button> button_RefreshImmity;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Button> button_Return;

    ~UIShop() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshShoopGoods();
    void OnTick();
    void OnClickRefresh();
    void OnClickReturn();

private:
    void RefillList();
    void UpdateCountdown();
    void OnDayRefresh() { RefreshShoopGoods(); }
    void OnRedRefresh(MsgArgs*) {}
    void Listen(bool on);

    MsgManager::Handler redHandler_ = MsgManager::MsgDelegate::Bind(this, &UIShop::OnRedRefresh);
    engine::HandlerKey dayKey_{};
    engine::HandlerKey tickKey_{};
    bool listening_ = false;
};
