#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn3.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn4.h"

namespace NuvoFramework::Persistent {
struct ShopGoodsItem;
}
using NuvoFramework::Persistent::ShopGoodsItem;

/// One shelf slot of the shelf shop: the goods, their price, sold or on sale. A click on
/// a slot on sale takes the diamonds, credits the goods and books the purchase.
class ElementShopItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItem";

    /// The shelf slot shown; -1 before the first refresh.
    int sIndex = -1;
    /// Set by the shelf screen: told the slot index after a purchase.
    std::function<void(int)> OnBuyShoopGoods;

    engine::Ref<engine::Image> image_FragItem;
    engine::Ref<engine::Image> image_FragMask;
    engine::Ref<engine::Image> image_FragIcon;
    engine::Ref<engine::Text> text_Num1;
    engine::Ref<engine::Image> image_MoneyItem;
    engine::Ref<engine::Text> text_Num2;
    std::unique_ptr<ExObjShopCommonBtn3> exObj_ShopCommonBtn3;
    std::unique_ptr<ExObjShopCommonBtn4> exObj_ShopCommonBtn4;
    engine::Ref<engine::UiRect> recTrans_Youhui;

    ElementShopItem() = default;
    explicit ElementShopItem(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementShopItem> CreateInstance() { return Spawn<ElementShopItem>(); }

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void OnClickBuy();

private:
    const ShopGoodsItem* Slot() const;
};
