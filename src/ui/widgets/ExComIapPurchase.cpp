/*
 * Binds the parts of one purchase tile and fills them for an offer. SetExCom stores the index and
 * callback, writes the visuals and hooks the button; a click then runs OnClickPurchase, which
 * passes the stored index to the stored callback. CloseExCom clears both, and SetExCom can fill
 * the same tile again.
 */
#include "ui/widgets/ExComIapPurchase.h"

#include "engine/anim/ParticleSystem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"
#include "ui/SpriteAtlasHelper.h"

using ExComParts::Child;
using ExComParts::ChildRect;
using ExComParts::Show;

namespace {
constexpr const char* ButtonPath = "_Image_Bg/Image_ItemIcon/Text_Num/Button_Purchase";
constexpr const char* DiscountPath = "_Image_Bg/Image_ItemIcon/_Image_Discount";
}  // namespace

ExComIapPurchase::ExComIapPurchase(engine::UiRect* tans) : recTrans(tans) {
    recTrans_Image_Bg = ChildRect(tans, "_Image_Bg");
    image_ItemIcon = Child<engine::Image>(tans, "_Image_Bg/Image_ItemIcon");
    text_Num = Child<engine::Text>(tans, "_Image_Bg/Image_ItemIcon/Text_Num");
    button_Purchase = Child<engine::Button>(tans, ButtonPath);
    text_TextPrice = Child<engine::Text>(tans, std::string(ButtonPath) + "/TextPrice");
    recTrans_Image_Discount = ChildRect(tans, DiscountPath);
    text_Discount = Child<engine::Text>(tans, std::string(DiscountPath) + "/Text_Discount");
    recTrans_UI_VFX_ShopStar = ChildRect(tans, "_UI_VFX_ShopStar");
}

ExComIapPurchase::~ExComIapPurchase() {
    if (button_Purchase) button_Purchase->onClick().RemoveListener(this, &ExComIapPurchase::OnClickPurchase);
}

std::unique_ptr<ExComIapPurchase> ExComIapPurchase::CreateInstance() { return ExComParts::Create<ExComIapPurchase>(); }

void ExComIapPurchase::SetExCom(int aID, int num, const std::string& price, const std::string& image, int discount,
                                float efxScale, float scale, CallBack aCallBack) {
    _callBack = std::move(aCallBack);
    _id = aID;
    if (recTrans_Image_Bg) recTrans_Image_Bg->SetLocalScale({scale, scale, 1});
    // Without the star node or its UIParticle the effect scale is skipped.
    if (auto* star = recTrans_UI_VFX_ShopStar ? recTrans_UI_VFX_ShopStar->gameObject()->GetComponent<engine::UIParticle>() : nullptr)
        star->scale = efxScale;
    // The button sits inside the background: scaled back, it keeps its size.
    if (button_Purchase && scale != 0) button_Purchase->transform()->SetLocalScale({1 / scale, 1 / scale, 1});
    if (text_Num) text_Num->SetText(PurchaseTexts::N0(num));
    if (image_ItemIcon) image_ItemIcon->SetOverrideSprite(SpriteAtlasHelper::Instance().GetSprite(image));
    if (text_TextPrice) text_TextPrice->SetText(price);
    Show(recTrans_Image_Discount, discount < 100);
    // A discount of 30 reads "30% OFF"; from 100 up the label is still written, but its tag is
    // hidden.
    if (text_Discount) text_Discount->SetText(std::to_string(discount) + "% OFF");
    if (!button_Purchase) return;
    // A tile may be filled many times; clearing first keeps one listener, so one click gives one
    // report. This drops every listener on the button, not just the tile's own.
    button_Purchase->onClick().RemoveAllListeners();
    if (_callBack) button_Purchase->onClick().AddListener(this, &ExComIapPurchase::OnClickPurchase);
}

// The listener stays on the button; a later click finds an empty callback and does nothing.
void ExComIapPurchase::CloseExCom() {
    _callBack = nullptr;
    _id = -1;
}

void ExComIapPurchase::OnClickPurchase() {
    // Calls a copy, so the callback may close or refill this tile without destroying the function
    // that is running.
    if (CallBack callBack = _callBack) callBack(_id);
}
