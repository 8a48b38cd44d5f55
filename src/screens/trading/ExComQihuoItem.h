#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/DOT_ClaimWay.h"

/// One offer of the trading screen's buy panel: a commodity, its price and its price
/// line's hint, which shows once paid for. Buying takes the coins, starts the holding
/// and tells the host; too few coins open the coin shortage offers instead. Main thread
/// only; the host keeps the widget as long as its template.
class ExComQihuoItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Qihuo/ExCom_QihuoItem";

    int _itemid = -1;
    int _lineid = -1;
    int _price = 0;
    std::function<void()> _callBack;
    /// How the hint was paid for, for the purchase's statistics.
    DOT_ClaimWay claimWay = DOT_ClaimWay::Normal;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::Text> text_Hit;
    engine::Ref<engine::Image> image_Buy;
    engine::Ref<engine::Button> button_Buy;

    /// Binds the children of `trans`, then the buy button.
    explicit ExComQihuoItem(engine::UiRect* trans);
    ExComQihuoItem(const ExComQihuoItem&) = delete;
    ExComQihuoItem& operator=(const ExComQihuoItem&) = delete;
    /// A widget over a new instance of its template; null when the template is missing.
    static std::unique_ptr<ExComQihuoItem> CreateInstance();

    void FindMember();
    void OnInite();
    /// Shows the offer with its hint hidden; `callBack` runs after a purchase.
    void SetExCom(int itemID, int lineID, int price, std::function<void()> callBack);
    void ButtonActive(bool active);
    /// Shows the hint, paid for by `way`.
    void ShowPrice(DOT_ClaimWay way);
    void CloseExCom();
    void OnClickBuy();
};
