#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/shop/ShopNewProduct.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "ui/ElementCell.h"
#include "ui/ExComItemIcon.h"
#include "ui/ExObj/ExObjShopCommonBtn6.h"

/// One recommended product of the new shop: buyable at its (discounted) price, or bought
/// until the next refresh. The owner runs the purchase from `m_onBtnClickedCallBack`.
class ElementShopItemNew : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItemNew";

    ShopNewProductPtr product;
    float curTime = 0;
    std::function<void(ShopNewProductPtr)> m_onBtnClickedCallBack;

    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    std::unique_ptr<ExObjShopCommonBtn6> exObj_ShopCommonBtn6;
    engine::Ref<engine::UiRect> recTrans_Image_Discount;
    engine::Ref<engine::Text> text_Discount;
    engine::Ref<engine::Text> text_Num;

    ~ElementShopItemNew() override { Dispose(); }

    /// "25% OFF" for 60 of 80: the share off, rounded half to even.
    static std::string DiscountText(int price, int full);

    void FindMember() override;
    void OnInit() override;
    void SetElement() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClick();

private:
    void OnSharpRefreshed(MsgArgs* args);
    bool hooked_ = false;
    MsgManager::Handler sharpHandler_ = MsgManager::MsgDelegate::Bind(this, &ElementShopItemNew::OnSharpRefreshed);
};
