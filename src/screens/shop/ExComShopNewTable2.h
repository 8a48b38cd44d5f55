#pragma once
#include "screens/shop/NewShopTab.h"

/// The new shop's second tab: the second daily free diamonds.
class ExComShopNewTable2 : public NewShopTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ShopNewTable2";

    using NewShopTab::NewShopTab;
    ~ExComShopNewTable2() override;

    void SetExCom(const NuvoFramework::UI::Base::ShowArgs& args);
    void CloseExCom();
    void Refresh();
    void Tick(float deltaTime) { freeGem.Tick(deltaTime); }
};
