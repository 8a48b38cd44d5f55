#pragma once
#include <string>

#include "screens/shop/ElementShopGoods.h"

/// One recommended product of the new shop: buyable at its (discounted) price, or bought
/// until the next refresh.
class ElementShopItemNew : public ElementShopGoods {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItemNew";

    ElementShopItemNew() : ElementShopGoods("ElementShopItemNew") {}

    /// "25% OFF" for 60 of 80: the share off, rounded half to even.
    static std::string DiscountText(int price, int full) { return DiscountShare(price, full); }

    void UpdateInfo(MsgArgs* args) override;
    void OnClick() override;
};
