#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/IapForResourcesNotEnoughConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComIapPurchase.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The resource-shortage offers: one offer tile per product of an
/// `IapForResourcesNotEnoughConfig` row, in a column. Shown with [0] `int` the row id.
/// A purchase credits the product's rewards even if the pop-up has gone meanwhile.
class UIBuyPopup_Iap : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyPopup_Iap";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const IapForResourcesNotEnoughConfig* m_conifg = nullptr;
    std::vector<std::unique_ptr<ExComIapPurchase>> m_excomItems;
    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<engine::Button> button_Return;

    ~UIBuyPopup_Iap() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickItem(int index);
    void OnClickReturn();

private:
    void AddTile(std::size_t i);
    void ClearTiles();
    /// Reads as null once the screen is gone, for the payment's late answer.
    std::shared_ptr<UIBuyPopup_Iap*> self_ = std::make_shared<UIBuyPopup_Iap*>(this);
};
