#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

/// One tile of the resource-shortage offers over one instance of its template: amount,
/// icon, price, discount tag and a purchase button that reports the tile's index. The
/// pop-up that shows it starts the purchase. Main thread only.
class ExComIapPurchase {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_IapPurchase";
    using CallBack = std::function<void(int)>;

    /// The tile's index; -1 when closed.
    int _id = -1;
    CallBack _callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Image_Bg;
    engine::Ref<engine::Image> image_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Button> button_Purchase;
    engine::Ref<engine::Text> text_TextPrice;
    engine::Ref<engine::UiRect> recTrans_Image_Discount;
    engine::Ref<engine::Text> text_Discount;
    engine::Ref<engine::UiRect> recTrans_UI_VFX_ShopStar;

    explicit ExComIapPurchase(engine::UiRect* tans);
    ExComIapPurchase(const ExComIapPurchase&) = delete;
    ExComIapPurchase& operator=(const ExComIapPurchase&) = delete;
    /// Unhooks the purchase button, which may outlive the wrapper.
    ~ExComIapPurchase();
    /// A new tile of the template, not parented; null when the template is missing.
    static std::unique_ptr<ExComIapPurchase> CreateInstance();
    void OnInite() {}

    /// Shows tile `aID`: `num` of the item, sprite `image`, `price` as given, a discount
    /// tag below 100, the background at `scale` (the button kept at its size) and the
    /// star effect at `efxScale`; a purchase click calls `aCallBack` with `aID`.
    void SetExCom(int aID, int num, const std::string& price, const std::string& image, int discount, float efxScale,
                  float scale, CallBack aCallBack);
    void CloseExCom();

private:
    void OnClickPurchase();
};
