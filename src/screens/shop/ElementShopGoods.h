#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/shop/ShopNewProduct.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/widgets/ExObj/ExObjShopCommonBtn6.h"

/// What the new shop's goods cells share: the product's icon, count, name and discount
/// badge over the shop's price face, a redraw when the product's shard is redrawn, and a
/// tap on the cell. The owner runs the purchase from `m_onBtnClickedCallBack`.
class ElementShopGoods : public ElementCell {
public:
    ShopNewProductPtr product;
    float curTime = 0;
    std::function<void(ShopNewProductPtr)> m_onBtnClickedCallBack;

    engine::Ref<engine::Button> button_BG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    std::unique_ptr<ExObjShopCommonBtn6> exObj_ShopCommonBtn6;
    engine::Ref<engine::UiRect> recTrans_Image_Discount;
    engine::Ref<engine::Text> text_Discount;
    engine::Ref<engine::Text> text_Num;

    ~ElementShopGoods() override { ElementShopGoods::Dispose(); }

    /// "25% OFF" for 60 of 80: the share off, rounded half to even.
    static std::string DiscountShare(int price, int full);

    void FindMember() override;
    void OnInit() override;
    void SetElement() override;
    void Dispose() override;
    virtual void OnClick() = 0;

protected:
    /// `cellName` starts the cell's log lines.
    explicit ElementShopGoods(const char* cellName) : name_(cellName) {}
    /// Takes the product of the refresh's row in `list`; without a refresh, keeps the one shown.
    void TakeProduct(MsgArgs* args, const std::vector<ShopNewProductPtr>& list);
    /// Draws the product above the price face and returns the face, or null without one.
    ExObjShopCommonBtn6* DrawGoods(const std::string& discountText);
    /// The buyable face's price: the struck full price beside a discounted one.
    void DrawPrice(ExObjShopCommonBtn6& face) const;
    void LogLine(const char* what) const;
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject()->IsActiveInTree();
    }

private:
    void OnSharpRefreshed(MsgArgs* args);
    const char* name_;
    bool hooked_ = false;
    MsgManager::Handler sharpHandler_ = MsgManager::MsgDelegate::Bind(this, &ElementShopGoods::OnSharpRefreshed);
};
