/*
 * Fills one buy offer from the item and line tables and carries out its purchase. The constructor
 * binds the nodes and the button once; after that SetExCom arms the widget for an offer, ShowPrice
 * reveals the hint, and CloseExCom disarms it. A click reads the armed ids and price, so a widget
 * that was never armed does nothing.
 */
#include "screens/trading/ExComQihuoItem.h"

#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
#include "data/items/ItemManager.h"
#include "data/trading/QiHuoManager.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/popups/CoinShortfall.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"

namespace {
// The hint texts of line types 1 to 3 follow this id.
constexpr int HintLanguageBase = 161;
}  // namespace

ExComQihuoItem::ExComQihuoItem(engine::UiRect* trans) : recTrans(trans) {
    // The order matters: FindMember looks up the children of recTrans, and OnInite needs the
    // button it finds.
    FindMember();
    OnInite();
}

std::unique_ptr<ExComQihuoItem> ExComQihuoItem::CreateInstance() { return ExComParts::Create<ExComQihuoItem>(); }

void ExComQihuoItem::FindMember() {
    engine::Transform* root = recTrans.get();
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    image_Icon = ExComParts::Child<engine::Image>(root, "Image_Icon");
    text_Price = ExComParts::Child<engine::Text>(root, "Text_Price");
    text_Hit = ExComParts::Child<engine::Text>(root, "Text_Hit");
    // The image and the button are two components of the same node.
    image_Buy = ExComParts::Child<engine::Image>(root, "Button_Buy");
    button_Buy = ExComParts::Child<engine::Button>(root, "Button_Buy");
}

void ExComQihuoItem::OnInite() {
    // Attached once for the widget's life. SetExCom only changes the data the handler reads, so a
    // reused widget does not buy twice per click.
    if (button_Buy) button_Buy->onClick().AddListener(this, &ExComQihuoItem::OnClickBuy);
}

void ExComQihuoItem::SetExCom(int itemID, int lineID, int price, std::function<void()> callBack) {
    _itemid = itemID;
    _lineid = lineID;
    _price = price;
    _callBack = std::move(callBack);
    const QiHuoLineConfig* line = QiHuoLineConfig::GetConfigByID(lineID);
    // Line type 2 shows text 163; an unknown line gets an empty hint.
    if (text_Hit) text_Hit->SetText(line ? Formula::GetLanguage(HintLanguageBase + line->Type) : std::string());
    ExComParts::Show(text_Hit, false);
    const QiHuoItemConfig* item = Formula::GetConfig(QiHuoItemConfig::ConfigDic(), itemID);
    if (text_Name) text_Name->SetText(item ? Formula::GetLanguage(item->Name) : std::string());
    if (image_Icon && item) image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(item->Icon));
    if (text_Price) text_Price->SetText(Formula::FormatNumber(price));
    // Forgets how an earlier offer's hint was paid for, or this purchase would report it.
    claimWay = DOT_ClaimWay::Normal;
}

void ExComQihuoItem::ButtonActive(bool active) { ExComParts::Show(button_Buy, active); }

void ExComQihuoItem::ShowPrice(DOT_ClaimWay way) {
    ExComParts::Show(text_Hit, true);
    claimWay = way;
}

// The id of -1 makes later clicks return at once; the texts stay as they were.
void ExComQihuoItem::CloseExCom() {
    _callBack = nullptr;
    _itemid = -1;
    _lineid = -1;
}

void ExComQihuoItem::OnClickBuy() {
    if (_itemid < 1) return;  // disarmed, or a slot the tables could not fill
    ItemManager& items = ItemManager::Instance();
    // Exactly the price is enough: 100 coins buy an offer at 100. With fewer, the offer stays
    // armed and can be clicked again.
    if (items.Item().Item(ItemManager::COIN) < _price) {
        CoinShortfall::Open("ExComQihuoItem");
        return;
    }
    QiHuoManager::Instance().BuyItem(_itemid, _lineid, _price);
    items.DelItem(ItemManager::COIN, _price, true);
    // Copies: the callback may disarm this widget.
    const int item = _itemid, line = _lineid, price = _price, way = static_cast<int>(claimWay);
    if (_callBack) {
        // Runs from a local copy, since a callback that calls CloseExCom clears _callBack while it
        // is still running.
        auto callBack = _callBack;
        callBack();
    }
    // Sent from the copies: after a disarm the members would give -1 for item and line.
    SDKHelper::Instance().Dot(DotID::BuyQihuo, ItemManager::COIN, price, false, {item, line, price, way});
}
