#pragma once
#include <functional>
#include <memory>

#include "data/shop/ShopNewProduct.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "ui/ElementCell.h"
#include "ui/ExComItemIcon.h"
#include "ui/ExObj/ExObjShopCommonBtn6.h"

/// One evolution product of the new shop: buyable at its (discounted) price, sold out, or
/// cooling down, and a shard's time to its next draw. The owner runs the purchase from
/// `m_onBtnClickedCallBack`.
class ElementShopItemEvolution : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItemEvolution";
    static constexpr int SoldOutText = 58;
    static constexpr int CoolingText = 57;

    ShopNewProductPtr product;
    float curTime = 0;
    std::function<void(ShopNewProductPtr)> m_onBtnClickedCallBack;

    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    std::unique_ptr<ExObjShopCommonBtn6> exObj_ShopCommonBtn6;
    engine::Ref<engine::UiRect> recTrans_Image_Discount;
    engine::Ref<engine::Text> text_Discount;
    engine::Ref<engine::Text> text_Num;

    ElementShopItemEvolution() = default;
    explicit ElementShopItemEvolution(engine::UiRect* trans) { SetLinkedTrans(trans); }
    ~ElementShopItemEvolution() override { Dispose(); }
    static std::unique_ptr<ElementShopItemEvolution> CreateInstance() { return Spawn<ElementShopItemEvolution>(); }

    /// "-25% OFF" for 150 of 200: the share off, rounded half to even.
    static std::string DiscountText(int price, int full);

    void FindMember() override;
    void OnInit() override;
    void SetElement() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClick();
    void OnTick();

private:
    void OnSharpRefreshed(MsgArgs* args);
    void UpdateTimers();
    engine::HandlerKey tickKey_{};
    bool hooked_ = false;
    MsgManager::Handler sharpHandler_ = MsgManager::MsgDelegate::Bind(this, &ElementShopItemEvolution::OnSharpRefreshed);
};
