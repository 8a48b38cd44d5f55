/*
 * Runs the sale of the held commodity, from the prices shown to the coins paid. OnShow reads the
 * arguments, works out the current price and arms the paid buttons that suit a rise or a fall.
 * Receive, return, adverts and diamonds all end in Sell, which pays, ends the trade, reports and
 * closes. The flag sold_ is cleared by OnShow when a commodity was given and set by the first
 * sale, so later taps on the same show do nothing. The rest of the game hears of the sale through
 * a message sent from the close callback.
 */
#include "screens/trading/UIQiHuoItemShell.h"


#include "config/QiHuoItemConfig.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/trading/QiHuoManager.h"
#include "data/trading/QiHuoRules.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "screens/trading/TradingScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/ParallelPopUp.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// The ways of selling, as the statistics number them.
constexpr int Receive = 0;
constexpr int VideoDouble = 1;
constexpr int VideoFall = 2;
constexpr int DiamondDouble = 3;
constexpr int DiamondFall = 4;

// Handed to Close as its callback, so listeners hear of the sale after the screen has gone. The
// message carries no arguments, and a listener must accept null.
void BroadcastSold() { MsgManager::Instance().Broadcast(BattleMsg::QihuoNum, nullptr); }

}  // namespace

void UIQiHuoItemShell::FindMember() {
    SetParallelPopUp(*this);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    using ExComParts::ChildRect;
    using ExComParts::Wrap;
    button_Return = Child<engine::Button>(root, "Image_Bg/Button_Return");
    text_Name = Child<engine::Text>(root, "Image_Bg/Image_Bg4/GameObject/Text_Name");
    image_Icon = Child<engine::Image>(root, "Image_Bg/Image_Bg3/Image_Icon");
    text_OrNum = Child<engine::Text>(root, "Image_Bg/price/Text_OrNum");
    text_CurNum = Child<engine::Text>(root, "Image_Bg/price/Text_CurNum");
    recTrans_up = ChildRect(root, "Image_Bg/upDown/_up");
    text_Up = Child<engine::Text>(root, "Image_Bg/upDown/_up/Text_Up");
    recTrans_down = ChildRect(root, "Image_Bg/upDown/_down");
    text_Down = Child<engine::Text>(root, "Image_Bg/upDown/_down/Text_Down");
    recTrans_No = ChildRect(root, "Image_Bg/upDown/_No");
    exCom_Button_DoubleVideo = Wrap<ExComVideoBtn01>(root, "Image_Bg/Buttons/ExCom_Button_DoubleVideo");
    exCom_DiamondBtn1 = Wrap<ExComDiamondBtn>(root, "Image_Bg/Buttons/ExCom_DiamondBtn1");
    exCom_Button_OrGetVideo = Wrap<ExComVideoBtn01>(root, "Image_Bg/Buttons/ExCom_Button_OrGetVideo");
    exCom_DiamondBtn2 = Wrap<ExComDiamondBtn>(root, "Image_Bg/Buttons/ExCom_DiamondBtn2");
    exObj_ReceiveRewards = Wrap<ExObjComBtn01>(root, "Image_Bg/Buttons/Button_ReceiveRewards");
    // Checks the button nodes, without which a way of selling is lost. Missing texts, images and
    // markers are not logged here; the code that fills them skips null ones.
    if (!button_Return || !exObj_ReceiveRewards || !exCom_Button_DoubleVideo || !exCom_DiamondBtn1 ||
        !exCom_Button_OrGetVideo || !exCom_DiamondBtn2)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIQiHuoItemShell::OnAwake() {
    // Return shares the receive handler: leaving this screen sells at the current price and does
    // not keep the commodity.
    if (button_Return) button_Return->onClick().AddListener(this, &UIQiHuoItemShell::OnClickReceive);
    if (exObj_ReceiveRewards && exObj_ReceiveRewards->button_self)
        exObj_ReceiveRewards->button_self->onClick().AddListener(this, &UIQiHuoItemShell::OnClickReceive);
}

void UIQiHuoItemShell::OnShow(const ShowArgs& args) {
    // Arguments come back as pointers, null when they can't be read. Price and change then fall
    // back to 0, while a missing commodity blocks the sale.
    const int* item = RequiredShowArg<int>(args, 0, "UIQiHuoItemShell", "a goods id");
    const int* price = ShowArg<int>(args, 1);
    const float* change = ShowArg<float>(args, 2);
    itemID = item ? *item : 0;
    orPrice = price ? *price : 0;
    updown = change ? *change : 0;
    // Without goods there is nothing to sell: every sale button stays spent.
    sold_ = !item;
    // The callbacks capture this and read curPrice when they run, so arming them before curPrice
    // is worked out below is harmless. Capturing the value here would pay the price of the
    // previous show.
    TradingScreenParts::Arm(exCom_Button_DoubleVideo.get(), AD_Placement::QihuoDoubleVideo,
                            [this] { Sell(2 * curPrice, VideoDouble); });
    TradingScreenParts::Arm(exCom_Button_OrGetVideo.get(), AD_Placement::QihuoGetOrVideo,
                            [this] { Sell(curPrice, VideoFall); });
    // Without a config row the icon and name keep what they had; prices and buttons are still set.
    if (const QiHuoItemConfig* row = item ? Formula::GetConfig(QiHuoItemConfig::ConfigDic(), itemID) : nullptr) {
        if (image_Icon) image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
        if (text_Name) text_Name->SetText(Formula::GetLanguage(row->Name));
    }
    // Bought at 1000, a change of 0.5 gives 1500 and a change of -0.2 gives 800.
    curPrice = QiHuoRules::PriceAt(orPrice, updown);
    if (text_OrNum) text_OrNum->SetText(Formula::FormatNumber(orPrice));
    if (text_CurNum) text_CurNum->SetText(Formula::FormatNumber(curPrice));

    // A change of exactly 0 is neither, which selects the third marker.
    const bool rise = updown > 0, fall = updown < 0;
    ExComParts::Show(recTrans_up, rise);
    ExComParts::Show(recTrans_down, fall);
    ExComParts::Show(recTrans_No, !rise && !fall);
    if (rise && text_Up) text_Up->SetText(QiHuoRules::ChangeText(updown));
    if (fall && text_Down) text_Down->SetText(QiHuoRules::ChangeText(updown));
    // The pairs hang on fall, not on rise, so an unchanged price still offers the doubling. After
    // a fall the other pair offers the plain sale price.
    if (exCom_Button_DoubleVideo) exCom_Button_DoubleVideo->SetActive(!fall);
    if (exCom_DiamondBtn1) exCom_DiamondBtn1->SetActive(!fall);
    if (exCom_Button_OrGetVideo) exCom_Button_OrGetVideo->SetActive(fall);
    if (exCom_DiamondBtn2) exCom_DiamondBtn2->SetActive(fall);

    if (exObj_ReceiveRewards) ExComParts::Show(exObj_ReceiveRewards->recTrans, true);
    const int cost = CommonData::Current().SkipAdsDiamondCost;
    TradingScreenParts::Arm(exCom_DiamondBtn1.get(), cost, [this] { Sell(2 * curPrice, DiamondDouble); });
    TradingScreenParts::Arm(exCom_DiamondBtn2.get(), cost, [this] { Sell(curPrice, DiamondFall); });
}

void UIQiHuoItemShell::OnClose() {
    // The screen object survives the close, so the callbacks are taken off here and OnShow has to
    // arm them again.
    if (exCom_Button_DoubleVideo) exCom_Button_DoubleVideo->CloseExCom();
    if (exCom_Button_OrGetVideo) exCom_Button_OrGetVideo->CloseExCom();
    if (exCom_DiamondBtn1) exCom_DiamondBtn1->CloseExCom();
    if (exCom_DiamondBtn2) exCom_DiamondBtn2->CloseExCom();
}

void UIQiHuoItemShell::OnClickReceive() { Sell(curPrice, Receive); }

void UIQiHuoItemShell::Sell(int amount, int way) {
    // The close animation leaves the buttons live for a while: a second tap must not pay twice.
    if (sold_) return;
    // Set before anything is paid, so that a tap arriving during the steps below is turned away
    // too.
    sold_ = true;
    ItemManager::Instance().OpenAward(ItemManager::COIN, amount, nullptr, true);
    // Clears the held commodity from the record and counts the trade. itemID and updown are this
    // screen's own copies, so the report can still use them.
    QiHuoManager::Instance().ShellItem();
    const int item = itemID;
    const float change = updown;
    // Captures values rather than this, so the report does not depend on the screen's members
    // after the close has begun.
    auto report = [item, change, amount, way] {
        SDKHelper::Instance().Dot(DotID::QihuoShell, ItemManager::COIN, amount, true, {item, change, way});
    };
    // For diamonds the close is started first, then the sale is reported, and the spent diamonds
    // come last. The other ways report before closing. The tests check that the diamond events end
    // in this order.
    if (way == DiamondDouble || way == DiamondFall) {
        UIManager::Instance().Close(Path, false, true, false, BroadcastSold);
        report();
        SDKHelper::Instance().Dot(DotID::DelItem, {ItemManager::DIAMONDS, CommonData::Current().SkipAdsDiamondCost,
                                                   DotID::QihuoShell});
        return;
    }
    report();
    UIManager::Instance().Close(Path, false, true, false, BroadcastSold);
}
