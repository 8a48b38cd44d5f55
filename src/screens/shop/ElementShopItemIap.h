#pragma once
#include <functional>
#include <memory>

#include "data/purchases/IapManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/BonusTurns.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn5.h"

/// One diamond product of the store: buyable with its price, sold out, or cooling down
/// with a countdown, and the first-purchase or activity bonus. The owner runs the
/// purchase from `m_onBtnClickedCallBack`.
class ElementShopItemIap : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItemIap";
    static constexpr int SoldOutText = 58;
    static constexpr int CoolingText = 57;
    static constexpr int HotText = 500432;
    static constexpr int PopularText = 500433;

    IapManager::ProductPtr product;
    int rowIndex = -1;
    float curTime = 0;
    /// The bonus turns; its `delayFuncID` stays set once fired, until `Dispose`.
    BonusTurns bonusTurns;
    std::function<void(IapManager::ProductPtr)> m_onBtnClickedCallBack;

    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExObjShopCommonBtn5> exObj_ShopCommonBtn5;
    engine::Ref<engine::UiRect> recTrans_BG_Sell;
    engine::Ref<engine::Text> text_Sell;
    engine::Ref<engine::Image> image_MoneyItem;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_BG_Bonus;
    engine::Ref<engine::Text> text_LC_500434;
    engine::Ref<engine::Text> text_Price;

    ElementShopItemIap() = default;
    explicit ElementShopItemIap(engine::UiRect* trans) { SetLinkedTrans(trans); }
    ~ElementShopItemIap() override { Dispose(); }
    static std::unique_ptr<ElementShopItemIap> CreateInstance() { return Spawn<ElementShopItemIap>(); }

    void FindMember() override;
    void OnInit() override;
    void SetElement() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnBtnClicked();
    void OnTick();

private:
    void RefreshBonus();
    void UpdateTimer();
    engine::HandlerKey tickKey_{};
    bool ticking_ = false;
};
