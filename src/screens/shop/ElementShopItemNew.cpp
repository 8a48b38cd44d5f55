/*
 * Draws one recommended product and passes a click on to the owner. Its face has the same parts as
 * the evolution item's, but only the buyable and bought states are used.
 */
#include "screens/shop/ElementShopItemNew.h"

#include "data/shop/ShopNewManager.h"
#include "ui/widgets/ExComParts.h"

using NuvoFramework::Persistent::ShopNewManager;

void ElementShopItemNew::UpdateInfo(MsgArgs* args) {
    LogLine("UpdateInfo");
    TakeProduct(args, ShopNewManager::Instance().RecommendProductList());
    if (!product) return;
    ExObjShopCommonBtn6* face = DrawGoods(DiscountText(product->GemPrice(), product->GemPricePre()));
    if (!face) return;
    const bool buyable = product->IsCanPurchaseRecommend();
    ExComParts::Show(face->recTrans_State1, buyable);
    ExComParts::Show(face->recTrans_State2, !buyable);
    // There is no cooldown or refresh countdown here, so these parts are hidden explicitly.
    ExComParts::Show(face->recTrans_State3, false);
    ExComParts::Show(face->text_RefreshTimer, false);
    if (buyable) DrawPrice(*face);
}

void ElementShopItemNew::OnClick() {
    ExObjShopCommonBtn6* face = exObj_ShopCommonBtn6.get();
    if (!face || !product || !Shown(face->recTrans_State1)) return;
    LogLine("OnBtn1Clicked ");
    if (m_onBtnClickedCallBack) m_onBtnClickedCallBack(product);
    // Redraws after the callback, so a purchase completed inside it shows at once.
    UpdateInfo(nullptr);
}
