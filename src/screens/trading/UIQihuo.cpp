/*
 * Runs the trading screen, which shows one of two panels depending on whether the record holds a
 * commodity. With none held, SetBuy draws three offers and locks them while the wait since the
 * last trade runs. Buying one calls SetShell, which copies the trade from QiHuoManager into
 * members and lets NextPrice draw the chart. Waiting and paid reveals change those copies, write
 * them back to the manager and redraw. Selling closes this screen and passes the commodity, its
 * price and the current change to the sale screen.
 */
#include "screens/trading/UIQihuo.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/trading/QiHuoManager.h"
#include "data/trading/QiHuoRules.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/trading/TradingScreenParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/ParallelPopUp.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr engine::Color Black{0, 0, 0, 1};

const CommonData& Common() { return CommonData::Current(); }

// The head ends in an open bracket that this closes: "_Shell/tu/_LineX (" with 3 gives
// "_Shell/tu/_LineX (3)", the way the template names its numbered nodes.
std::string Indexed(const char* head, int i) { return head + std::to_string(i) + ")"; }

// Rounds to the nearest second instead of cutting off, so 59.6 seconds are shown as 60.
std::string TimeText(float seconds) {
    return TimeTools::GetTimeWithFreeFormat(static_cast<std::int64_t>(std::nearbyint(seconds)));
}

// A missing line counts as 0, so a dot can still be placed.
float X(const engine::Ref<engine::UiRect>& line) { return line ? line->anchorPosition().x : 0; }

}  // namespace

// Two things can call back later with this screen: the delayed chart refresh and the per-frame
// countdown. Clearing the shared pointer makes the first do nothing, and the second is taken off
// the update event.
UIQihuo::~UIQihuo() {
    *self_ = nullptr;
    ListenCountDown(false);
}

void UIQihuo::FindMember() {
    SetParallelPopUp(*this);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    using ExComParts::ChildRect;
    using ExComParts::Wrap;
    recTrans_Buy = ChildRect(root, "_Buy");
    recTrans_BuyGuShen = ChildRect(root, "_Buy/_BuyGuShen");
    exCom_DiamondBtn1 = Wrap<ExComDiamondBtn>(root, "_Buy/_BuyGuShen/BtnLayout/ExCom_DiamondBtn1");
    exCom_VideoPrice = Wrap<ExComVideoBtn01>(root, "_Buy/_BuyGuShen/BtnLayout/ExCom_VideoPrice");
    button_Return = Child<engine::Button>(root, "_Buy/Button_Return");
    text_BuyNum = Child<engine::Text>(root, "_Buy/LC_500169/Text_BuyNum");
    recTrans_LC_500170 = ChildRect(root, "_Buy/LC_500170");
    text_DownTime = Child<engine::Text>(root, "_Buy/LC_500170/Text_DownTime");
    // Gathers the result over the whole loop, so that missing nodes lead to one log line at the
    // end.
    bool offers = true;
    for (int i = 0; i < OfferCount; ++i) {
        exCom_QihuoItems[i] = Wrap<ExComQihuoItem>(root, Indexed("_Buy/_ExCom_QihuoItem (", i));
        offers = offers && exCom_QihuoItems[i];
    }
    recTrans_Shell = ChildRect(root, "_Shell");
    recTrans_ShellGuShen = ChildRect(root, "_Shell/_ShellGuShen");
    recTrans_GetUpDownDes = ChildRect(root, "_Shell/_ShellGuShen/_GetUpDownDes");
    exCom_DiamondBtn2 = Wrap<ExComDiamondBtn>(root, "_Shell/_ShellGuShen/_GetUpDownDes/BtnLayout/ExCom_DiamondBtn2");
    exCom_GetUpDown = Wrap<ExComVideoBtn01>(root, "_Shell/_ShellGuShen/_GetUpDownDes/BtnLayout/ExCom_GetUpDown");
    recTrans_LC_500077 = ChildRect(root, "_Shell/LC_500077");
    image_Icon = Child<engine::Image>(root, "_Shell/Image_Icon");
    text_OrPrice = Child<engine::Text>(root, "_Shell/org/Text_OrPrice");
    text_CurPrice = Child<engine::Text>(root, "_Shell/cur/Text_CurPrice");
    exObj_WaitObj = Wrap<ExObjComBtn01>(root, "_Shell/_WaitObj");
    exObj_ShellObj = Wrap<ExObjComBtn01>(root, "_Shell/_ShellObj");
    bool chart = true;
    // The assignment stands left of && on purpose. With chart first, one missing node would
    // short-circuit the rest and leave lines unbound that the template does have.
    for (int i = 0; i < LineYCount; ++i) chart = (lineY[i] = ChildRect(root, Indexed("_Shell/tu/_LineY (", i))) && chart;
    for (int i = 0; i < DotCount; ++i) {
        // Same order as above: the lookup comes before chart, so a failure does not stop the later
        // ones.
        chart = (lineX[i] = ChildRect(root, Indexed("_Shell/tu/_LineX (", i))) && chart;
        exObj_QihuoDians[i] = Wrap<ExObjQihuoDian>(root, Indexed("_Shell/tu/_QihuoDian (", i));
        chart = exObj_QihuoDians[i] && chart;
    }
    if (!offers || !chart || !recTrans_Buy || !recTrans_Shell || !exObj_WaitObj || !exObj_ShellObj)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIQihuo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIQihuo::OnClickExit);
    if (exObj_WaitObj && exObj_WaitObj->button_self)
        exObj_WaitObj->button_self->onClick().AddListener(this, &UIQihuo::OnClickWaitClick);
    if (exObj_ShellObj && exObj_ShellObj->button_self)
        exObj_ShellObj->button_self->onClick().AddListener(this, &UIQihuo::OnClickShell);
    // Filled once here, because the lines by type come from the tables and not from the trade.
    // SetBuy draws from it, so this has to run before the first show.
    typeLineIDList = QiHuoRules::LinesByType();
    lineRenderer = ExComParts::Child<engine::LineRenderer>(RootAniTrans(), "_Shell/_Line");
}

void UIQihuo::OnShow(const ShowArgs&) {
    // Shows coins alone in the top bar while trading; OnClose puts coins, wood and diamonds back.
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::COIN});
    // Rebuilt on each show, since OnClose empties it, and before SetBuy, which draws the offers
    // from it.
    BuyItemIDs.clear();
    for (const QiHuoItemConfig* item : QiHuoItemConfig::ConfigList()) BuyItemIDs.push_back(item->ID);
    QiHuoManager& trade = QiHuoManager::Instance();
    const float limit = Common().QihuoLimitCount;
    // Shows the trades left over the limit: with a limit of 5 and 2 already made it shows 3 of 5.
    if (text_BuyNum)
        text_BuyNum->SetText(fmt::format("{0}/{1}", limit - static_cast<float>(trade.BuyCount()), limit));
    // Ids start at 1, and a sale sets the id back to 0, so anything below 1 means that nothing is
    // held.
    if (trade.Data().ItemID < 1) {
        ExComParts::Show(recTrans_Buy, true);
        ExComParts::Show(recTrans_Shell, false);
        SetBuy();
    } else {
        ExComParts::Show(recTrans_Buy, false);
        ExComParts::Show(recTrans_Shell, true);
        SetShell();
        // Laid-out positions settle a frame after the panel shows; the chart follows them.
        TimeTools::DelayPlayFunction(ShellRefreshDelay, [self = self_] {
            if (*self) (*self)->SetShell();
        });
    }
    ArmPaidButtons();
}

// Pairs each advert button with a diamond button that leads to the same handler; the claim way
// passed along tells the statistics which one was used. OnClose disarms all four, so each show
// arms them again.
void UIQihuo::ArmPaidButtons() {
    using TradingScreenParts::Arm;
    const int cost = Common().SkipAdsDiamondCost;
    Arm(exCom_VideoPrice.get(), AD_Placement::QihuoGetPrice, [this] { OnOffersHintPaid(DOT_ClaimWay::Video); });
    Arm(exCom_GetUpDown.get(), AD_Placement::QihuoGetLinePoint, [this] { OnNodeRevealPaid(DOT_ClaimWay::Video); });
    Arm(exCom_DiamondBtn1.get(), cost, [this] { OnOffersHintPaid(DOT_ClaimWay::Diamond); });
    Arm(exCom_DiamondBtn2.get(), cost, [this] { OnNodeRevealPaid(DOT_ClaimWay::Diamond); });
}

void UIQihuo::OnClose() {
    if (exCom_DiamondBtn1) exCom_DiamondBtn1->CloseExCom();
    if (exCom_DiamondBtn2) exCom_DiamondBtn2->CloseExCom();
    if (exCom_VideoPrice) exCom_VideoPrice->CloseExCom();
    if (exCom_GetUpDown) exCom_GetUpDown->CloseExCom();
    // SetShell does not need this list, so emptying it does not disturb a held trade.
    BuyItemIDs.clear();
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}

void UIQihuo::ListenCountDown(bool on) {
    // Makes repeated calls harmless. Adding twice would overwrite the key, and the first handler
    // could then no longer be removed.
    if (on == countingDown_) return;
    // The key is kept for the removal. Removing first checks that the driver still exists, because
    // a screen can be destroyed after it at shutdown.
    if (on) countDownKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnCountDown(); });
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(countDownKey_);
    countingDown_ = on;
}

// Refreshes the buying panel; runs on show and again when the countdown ends.
void UIQihuo::SetBuy() {
    ListenCountDown(false);
    const QiHuoLocalData& data = QiHuoManager::Instance().Data();
    lastBuyTime = static_cast<float>(TimeTools::GetTimeStamp() - data.LastBuyTime);
    oldTime = 0;
    // A value of 0 or less means no wait. It stays at -1 unless the block below finds time left.
    downTime = -1;
    const float limit = static_cast<float>(Common().QihuoLimitTime);
    // With a limit of 300 seconds and 120 passed, 180 are left and the countdown starts. At
    // exactly 300 buying is open again.
    if (lastBuyTime < limit) {
        downTime = limit - lastBuyTime;
        if (text_DownTime) text_DownTime->SetText(TimeText(downTime));
        ListenCountDown(true);
    }
    const bool buyable = downTime <= 0;
    // The paid hint and the countdown text exclude each other: the hint is offered when buying is
    // possible.
    ExComParts::Show(recTrans_BuyGuShen, buyable);
    ExComParts::Show(recTrans_LC_500170, !buyable);
    // Offers are drawn while this flag is off. Later calls keep them, so the end of the wait
    // unlocks the same three and does not reroll them.
    if (!isRefreshItem) {
        const auto offers = QiHuoRules::DrawOffers(BuyItemIDs, typeLineIDList, QiHuoRules::CurrentBasePrice());
        for (int i = 0; i < OfferCount; ++i) {
            // Copied into members so that the drawn offers outlast the local result.
            ItemIDs[i] = offers[i].itemID;
            LineIDs[i] = offers[i].lineID;
            PriceArr[i] = offers[i].price;
            ExComQihuoItem* offer = exCom_QihuoItems[i].get();
            if (!offer) continue;
            // A slot the tables could not fill stays empty rather than selling nothing.
            const bool filled = ItemIDs[i] > 0 && LineIDs[i] > 0;
            ExComParts::Show(offer->recTrans, filled);
            // The callback switches to the holding panel, which reads the new trade from the
            // manager.
            if (filled) offer->SetExCom(ItemIDs[i], LineIDs[i], PriceArr[i], [this] { SetShell(); });
        }
        if (ItemIDs[OfferCount - 1] < 1 || LineIDs[0] < 1 || LineIDs[1] < 1 || LineIDs[2] < 1)
            Log::Error("UIQihuo: the trading tables lack commodities or line types for three offers", LogColor::red);
        isRefreshItem = true;
    }
    // Outside the draw, because the buttons must follow the wait even when the offers stay the
    // same.
    for (auto& offer : exCom_QihuoItems)
        if (offer) offer->ButtonActive(buyable);
}

// Runs once a frame while listening. It counts down by frame time and does not look at the clock
// until the end.
void UIQihuo::OnCountDown() {
    if (downTime <= 0) return;
    const float dt = engine::Time::deltaTime();
    oldTime -= dt;
    downTime -= dt;
    // SetBuy measures the time again from the stored time stamp. If frame time ran ahead of the
    // clock, it finds the rest and starts the countdown anew.
    if (downTime <= 0) {
        ListenCountDown(false);
        SetBuy();
    } else if (oldTime <= 0) {
        if (text_DownTime) text_DownTime->SetText(TimeText(downTime));
        oldTime = 0;
    }
}

// Reads from the line that SetShell looked up, so the value has meaning once SetShell has run.
float UIQihuo::NodeValue(int k) const { return QiHuoRules::NodeValue(curLineConfig, k); }

// Loads the trade from the record and draws the holding panel. Called on show, a moment later when
// the layout has settled, and after a purchase; repeating it is harmless because it starts from
// the record each time.
void UIQihuo::SetShell() {
    ExComParts::Show(recTrans_Buy, false);
    ExComParts::Show(recTrans_Shell, true);
    const QiHuoLocalData& data = QiHuoManager::Instance().Data();
    curItemID = data.ItemID;
    orPrice = data.OrPrice;
    // Two separate counts: curNode is how many nodes are shown, curNodeLine how many are reached.
    // The price follows the second.
    curNode = data.NodeIndex;
    curNodeLine = data.LineInex;
    curLineConfig = Formula::GetConfig(QiHuoLineConfig::ConfigDic(), data.LineID);
    curPrice = QiHuoRules::PriceAt(orPrice, NodeValue(curNodeLine));
    const QiHuoItemConfig* item = Formula::GetConfig(QiHuoItemConfig::ConfigDic(), curItemID);
    if (image_Icon && item) image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(item->Icon));
    if (text_OrPrice) text_OrPrice->SetText(Formula::FormatNumber(orPrice));
    if (text_CurPrice) text_CurPrice->SetText(Formula::FormatNumber(curPrice));
    // Height of the chart's zero line. The dots are placed relative to it, so it must be read
    // before NextPrice runs.
    orY = lineY[ZeroLineY] ? lineY[ZeroLineY]->anchorPosition().y : 0;
    // Dot 0 is the purchase itself, fixed at 100% on the zero line. NextPrice leaves it alone and
    // starts at dot 1.
    if (ExObjQihuoDian* first = exObj_QihuoDians[0].get()) {
        ExComParts::Show(first->recTrans, true);
        if (first->text_Num) {
            first->text_Num->SetColor(Black);
            first->text_Num->SetText("100%");
        }
        first->recTrans->SetAnchorPosition({X(lineX[0]), orY});
    }
    NextPrice();
}

// Redraws the chart and the price from curNode and curNodeLine; it does not read the record, so
// callers set both first.
void UIQihuo::NextPrice() {
    // The paid reveal is offered while nodes are still hidden; the next line shows the other text
    // once all are visible.
    ExComParts::Show(recTrans_GetUpDownDes, curNode < QiHuoRules::NodeCount);
    ExComParts::Show(recTrans_LC_500077, curNode > QiHuoRules::NodeCount - 1);
    const float space = Common().QihuoPointSpace;
    for (int k = 1; k < DotCount; ++k) {
        ExObjQihuoDian* dot = exObj_QihuoDians[k].get();
        if (!dot) continue;
        // Follows the shown nodes, not the reached ones, so a revealed node has its dot before the
        // price gets there.
        const bool shown = k <= curNode;
        ExComParts::Show(dot->recTrans, shown);
        if (!shown) continue;
        const float v = NodeValue(k);
        if (dot->text_Num) {
            // Colours the change by its sign, with black for exactly 0.
            dot->text_Num->SetColor(v > 0 ? addColor : v < 0 ? delColor : Black);
            dot->text_Num->SetText(QiHuoRules::ChangeText(v));
        }
        // Height grows with the change: 0.5 lies half a point space above the zero line and -0.2
        // lies a fifth of one below it.
        dot->recTrans->SetAnchorPosition({X(lineX[k]), orY + v * space});
    }
    if (lineRenderer) {
        // One point more than the nodes reached, for the purchase at index 0: two nodes reached
        // make three points. Nodes revealed beyond that have a dot but no line.
        lineRenderer->SetPositionCount(curNodeLine + 1);
        // Reads the dots' world positions, so it has to follow the loop that places them.
        for (int i = 0; i <= curNodeLine && i < DotCount; ++i)
            if (exObj_QihuoDians[i]) lineRenderer->SetPosition(i, exObj_QihuoDians[i]->recTrans->position());
    }
    // Worked out again here, because waiting moves curNodeLine without going through SetShell.
    curPrice = QiHuoRules::PriceAt(orPrice, NodeValue(curNodeLine));
    if (text_CurPrice) text_CurPrice->SetText(Formula::FormatNumber(curPrice));
}

void UIQihuo::OnClickWaitClick() {
    // Moves the trade on by changing the two members; both are then stored, so that a later
    // SetShell reads the same state.
    QiHuoRules::Wait(curNode, curNodeLine);
    QiHuoManager& trade = QiHuoManager::Instance();
    trade.SetNodeIndex(curNode);
    trade.SetLineIndex(curNodeLine);
    NextPrice();
}

// Uncovers a node without advancing the trade: curNodeLine stays, so the price does not change.
void UIQihuo::OnNodeRevealPaid(DOT_ClaimWay way) {
    QiHuoRules::Reveal(curNode);
    QiHuoManager::Instance().SetNodeIndex(curNode);
    NextPrice();
    SDKHelper& sdk = SDKHelper::Instance();
    // Sent after the reveal, so the event carries the new number of shown nodes, together with the
    // change at the node reached.
    sdk.Dot(DotID::QihuoGetLinePoint, {curNode, NodeValue(curNodeLine), static_cast<int>(way)});
    if (way == DOT_ClaimWay::Diamond)
        sdk.Dot(DotID::DelItem, {ItemManager::DIAMONDS, Common().SkipAdsDiamondCost, DotID::QihuoGetLinePoint});
}

// Has the offers show their hint and removes the paid row, since the hint covers all of them at
// once. Diamonds spent are reported here as well.
void UIQihuo::OnOffersHintPaid(DOT_ClaimWay way) {
    for (auto& offer : exCom_QihuoItems)
        if (offer) offer->ShowPrice(way);
    ExComParts::Show(recTrans_BuyGuShen, false);
    if (way == DOT_ClaimWay::Diamond)
        SDKHelper::Instance().Dot(DotID::DelItem,
                                  {ItemManager::DIAMONDS, Common().SkipAdsDiamondCost, DotID::QihuoHelp});
}

void UIQihuo::OnClickShell() {
    // Built before the close, from members. The order and types int, int, float are what the sale
    // screen reads: commodity, purchase price, change.
    const ShowArgs sale{curItemID, orPrice, NodeValue(curNodeLine)};
    UIManager::Instance().Close(Path, false, false);
    UIManager::Instance().ShowOrLog(ShellPath, "UIQihuo", sale);
}

// Leaves the trade as it is in the record, so the next show opens the holding panel again if a
// commodity is held.
void UIQihuo::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
