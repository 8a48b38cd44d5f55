/*
 * Runs a shop tab whose sections each have their own refresh method. The constructor binds the
 * template's widgets and cell factories, SetExCom subscribes through Listen and draws everything,
 * and CloseExCom undoes that. Between the two, messages, item changes and activity signals redraw
 * just the section they touch, while Tick moves the countdowns. Purchases in diamonds share
 * BuyWithDiamonds, and store packs go through IapManager::Pay, whose answer may come after the tab
 * is gone and therefore reaches it through self_.
 */
#include "screens/shop/ExComShopNewTable1.h"

#include <string>

#include "config/RuneBox.h"
#include "data/CommonData.h"
#include "data/account/AccountManager.h"
#include "data/activities/ZarnetIapDiamondsActivity.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/shop/ElementShopItemEvolution.h"
#include "screens/shop/ElementShopItemIap.h"
#include "screens/shop/ElementShopItemNew.h"
#include "screens/shop/ShopPopups.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/HudState.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;
using ExComParts::ChildRect;
using NuvoFramework::Persistent::AccountManager;
using NuvoFramework::Persistent::ShopNewManager;

namespace {

constexpr const char* ContentPath = "ScrollView/Viewport/Content/";

/// "Gacha1KeyButton2" of box 1 and its price text "Gacha1KeyButton2/LC_511037/Text_Gacha1KeyNum2".
std::string ButtonName(int idx) {
    // Box indexes start at 0 in the code and at 1 in the template's names.
    const int box = RuneBox::BoxOf(idx) + 1;
    const bool key = RuneBox::IsKeyButton(idx);
    // The suffix is a button position, not the draw count: a single draw ends in 1, any other size
    // in 2.
    return "Gacha" + std::to_string(box) + (key ? "Key" : "Gem") + "Button" + std::to_string(RuneBox::DrawsOf(idx) == 1 ? 1 : 2);
}

std::string PriceTextName(int idx) {
    std::string name = ButtonName(idx);
    const std::string number = name.substr(name.size() - 1);
    // Swaps the six letters of "Button" for "Num", so "Gacha1KeyButton2" becomes "Gacha1KeyNum2".
    // The full button name still goes in front, since the text is nested under the button.
    name.replace(name.find("Button"), 6, "Num");
    return ButtonName(idx) + (RuneBox::DrawsOf(idx) == 1 ? "/LC_511036/Text_" : "/LC_511037/Text_") + name;
}

std::string BoxPath(int box) {
    return std::string(ContentPath) + "_RuneGacha/Content/Img_Gacha" + std::to_string(box + 1) + "/";
}

int StageNow() { return MainLevelManager::Instance().CurStage(); }

/// Gives `list` cells of type `Cell` whose purchase goes to `onClick`.
template <class Cell, class OnClick>
void BindCells(RondixVerticalRect* list, const char* what, OnClick onClick) {
    // A missing list is logged and skipped, so the rest of the tab is still built.
    if (!list || !list->templateSource) {
        Log::Error(std::string("ExComShopNewTable1: the template has no ") + what, LogColor::red);
        return;
    }
    // Each call makes a fresh cell with its own copy of onClick. The handler is captured by value
    // because the factory outlives this function.
    list->templateSource->ExecuteTypeScript = [onClick] {
        auto cell = std::make_shared<Cell>();
        cell->m_onBtnClickedCallBack = onClick;
        return cell;
    };
}

// Clears the old cells before changing the count, then fills from row 0, so a refreshed list
// starts again at its first row. Every list refresh of the tab ends here, and a list the template
// lacks is ignored.
void Refill(RondixVerticalRect* list, std::size_t count) {
    if (!list) return;
    list->ClearCells();
    list->totalCount = static_cast<int>(count);
    list->RefillCells(0);
}

}  // namespace

ExComShopNewTable1::ExComShopNewTable1(engine::UiRect* root) : NewShopTab(root) {
    const std::string content = ContentPath;
    recTrans_RuneGacha = ChildRect(root, content + "_RuneGacha");
    for (int i = 0; i < RuneButtons; ++i) {
        const std::string box = BoxPath(RuneBox::BoxOf(i));
        m_runeGachaButtons[i] = Child<engine::Button>(root, box + ButtonName(i));
        m_runeGachaPriceTexts[i] = Child<engine::Text>(root, box + PriceTextName(i));
        // The index is captured by value, so each listener keeps its own button number after the
        // loop has ended.
        if (m_runeGachaButtons[i]) m_runeGachaButtons[i]->onClick().AddListener([this, i] { OnClickRuneButton(i); });
    }
    for (int b = 0; b < 2; ++b) {
        const std::string n = std::to_string(b + 1);
        m_runeTipTexts[b] = Child<engine::Text>(root, BoxPath(b) + "Text_Gacha" + n + "Desc");
        text_KeyNums[b] = Child<engine::Text>(root, BoxPath(b) + "Img_KeyBG/Text_Gacha" + n + "KeyNum");
        button_Infos[b] = Child<engine::Button>(root, BoxPath(b) + "Button_Info" + n);
        // The info screen receives the zero-based box index, not the number used in the template's
        // names.
        if (button_Infos[b])
            button_Infos[b]->onClick().AddListener([b] { UIHud::OpenScreen(GachaBoxInfoPath, {b}); });
    }
    recTrans_AdvancedFrag = ChildRect(root, content + "_AdvancedFrag");
    exCom_AdvancedFrag = ExComParts::Wrap<ExComAdvancedFrag>(root, content + "_AdvancedFrag/ExCom_AdvancedFrag");
    loop_ListIap = Child<RondixVerticalRect>(root, content + "ListIap");
    // The cell factories are installed in the constructor, ahead of the first Refill, which needs
    // them to create its cells.
    BindCells<ElementShopItemIap>(loop_ListIap.get(), "store list",
                                  [this](IapManager::ProductPtr p) { OnClickStorePack(std::move(p)); });
    loop_ListRecommend = Child<RondixVerticalRect>(root, content + "ListRecommend");
    BindCells<ElementShopItemNew>(loop_ListRecommend.get(), "recommended list",
                                  [this](ShopNewProductPtr p) { OnClickRecommend(std::move(p)); });
    loop_ListEvolution = Child<RondixVerticalRect>(root, content + "ListEvolution");
    BindCells<ElementShopItemEvolution>(loop_ListEvolution.get(), "evolution list",
                                        [this](ShopNewProductPtr p) { OnClickEvolution(std::move(p)); });
    const std::string recommend = content + "ListRecommend/";
    text_RecommendTime = Child<engine::Text>(root, recommend + "Text_RecommendTime");
    recTrans_BtnRecommend = ChildRect(root, recommend + "Dwon/_BtnRecommend");
    recTrans_RecommendMax = ChildRect(root, recommend + "Dwon/_RecommendMax");
    text_RecommendVideoNum = Child<engine::Text>(root, recommend + "Dwon/_BtnRecommend/Text_RecommendVideoNum");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, recommend + "Dwon/_BtnRecommend/ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, recommend + "Dwon/_BtnRecommend/ExCom_DiamondBtn");
}

ExComShopNewTable1::~ExComShopNewTable1() {
    *self_ = nullptr;
    // A screen still open when the game ends outlives the managers.
    if (MsgManager::HasInstance()) CloseExCom();
}

// A second call while shown returns at once, so nothing is subscribed or opened twice. The order
// matters: freeGem is opened before Refrsh, which draws it, and the ticking starts once everything
// has been drawn.
void ExComShopNewTable1::SetExCom(const NuvoFramework::UI::Base::ShowArgs& args) {
    if (isShow) return;
    isShow = true;
    ExComParts::Show(recTrans, true);
    HudState::Send({4, true, ItemManager::DIAMONDS, ItemManager::COIN, ItemManager::BRICK, ItemManager::WOOD});
    Listen(true);
    freeGem.Open(FreeGemBlock::First());
    UIManager::Instance().Close(RuneGachaPath);
    OpenScroll(args);
    Refrsh();
    StartTick();
}

// Undoes SetExCom. It returns at once when the tab is not shown, so the destructor can call it
// after an ordinary close. The flag drops first, which also stops a nested call.
void ExComShopNewTable1::CloseExCom() {
    if (!isShow) return;
    isShow = false;
    for (auto* list : {loop_ListIap.get(), loop_ListRecommend.get(), loop_ListEvolution.get()})
        if (list) list->ClearCells();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    freeGem.Close();
    StopTick();
    CloseScroll();
    Listen(false);
    if (exCom_AdvancedFrag) exCom_AdvancedFrag->CloseExCom();
    ExComParts::Show(recTrans, false);
}

// Drops every subscription before adding any, so turning it on twice still leaves one of each, and
// turning it off is simply the first half. A new subscription needs its removal above the early
// return.
void ExComShopNewTable1::Listen(bool on) {
    MsgManager& bus = MsgManager::Instance();
    bus.UnRegister(BattleMsg::IAPProductsReady, productsReady_);
    bus.UnRegister(BattleMsg::RecommendRefresh, recommendRefresh_);
    ItemManager::Instance().RemoveAllItemListener(itemsChanged_);
    stateChanged_.Disconnect();
    listChanged_.Disconnect();
    AccountManager::Instance().OnPurchaseChooseAbleFragTimesRefreshed.Remove(fragTimesKey_);
    ShopNewManager::Instance().OnRuneGachaDataChanged.Remove(runeDataKey_);
    if (!on) return;
    bus.Register(BattleMsg::IAPProductsReady, productsReady_);
    bus.Register(BattleMsg::RecommendRefresh, recommendRefresh_);
    ItemManager::Instance().AddAllItemListener(itemsChanged_);
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    stateChanged_ = activities.OnActivityStateChanged.Connect([this](ZarnetActivity& a) { OnActivityStateChanged(a); });
    listChanged_ = activities.OnActivityDataListChanged.Connect([this] { RefreshStoreList(); });
    fragTimesKey_ = AccountManager::Instance().OnPurchaseChooseAbleFragTimesRefreshed.Add([this] { RefreshAdvancedFrag(); });
    runeDataKey_ = ShopNewManager::Instance().OnRuneGachaDataChanged.Add([this] { RefreshRuneSection(); });
}

void ExComShopNewTable1::OnActivityStateChanged(ZarnetActivity& activity) {
    // Other kinds of activity pass without a redraw, as the store list depends on this one for its
    // bonus.
    if (dynamic_cast<ZarnetIapDiamondsActivity*>(&activity)) RefreshStoreList();
}

// Draws every section, then lays the tab out last, because the sections shown or hidden on the way
// change what has to be placed.
void ExComShopNewTable1::Refrsh() {
    RefreshStoreList();
    RefreshRecommendList();
    RefreshEvolutionList();
    RefreshRuneSection();
    freeGem.Draw();
    RefreshAdvancedFrag();
    ArmRefreshButtons();
    Relayout();
}

void ExComShopNewTable1::RefreshStoreList() {
    Refill(loop_ListIap.get(), IapManager::Instance().GemProductsList().size());
}

void ExComShopNewTable1::RefreshRecommendList() {
    ShopNewManager& shop = ShopNewManager::Instance();
    Refill(loop_ListRecommend.get(), shop.RecommendProductList().size());
    // The countdown is clamped to 0 or more, so -1 matches no real value and forces
    // UpdateRecommendTime to write the text again.
    _oldRecmmendTimeDowTime = -1;
    UpdateRecommendTime();
    const int left = shop.Data().RecommendVideoRefresh;
    if (text_RecommendVideoNum)
        text_RecommendVideoNum->SetText(Formula::GetLanguage(RecommendVideoNumText) + std::to_string(left) + "/" +
                                        std::to_string(CommonData::Current().RecommendVideoRefreshNum));
    // The two tests are complementary for a whole number: with 1 left the buttons show, with 0 the
    // notice takes their place.
    ExComParts::Show(recTrans_RecommendMax, left < 1);
    ExComParts::Show(recTrans_BtnRecommend, left > 0);
}

// Below the unlock level the list is hidden and not filled. OnClickEvolution calls this again
// after a purchase, to redraw the rows from the new record.
void ExComShopNewTable1::RefreshEvolutionList() {
    const bool open = StageNow() >= CommonData::Current().EvolutionProductUnlockLevel;
    ExComParts::Show(loop_ListEvolution, open);
    if (open) Refill(loop_ListEvolution.get(), ShopNewManager::Instance().EvolutionProductList().size());
}

void ExComShopNewTable1::UpdateRecommendTime() {
    // Clamped so that a passed refresh time reads as zero: a target of 100 at time 130 gives 0,
    // not -30.
    const std::int64_t left =
        std::max<std::int64_t>(0, ShopNewManager::Instance().Data().RecommendNextRefreshTime - TimeTools::GetTimeStamp());
    // Tick comes here each time, so the text is formatted again only when the remaining time
    // differs from the value last shown.
    if (left == _oldRecmmendTimeDowTime) return;
    _oldRecmmendTimeDowTime = left;
    if (text_RecommendTime)
        text_RecommendTime->SetText(Formula::FormatLanguage(RecommendTimeText, TimeTools::GetTimeWithFreeFormat(left)));
}

void ExComShopNewTable1::Tick(float deltaTime) {
    UpdateRecommendTime();
    freeGem.Tick(deltaTime);
}

// Handed to both the advert and the diamond button in ArmRefreshButtons. It shows the toast
// itself, so a refusal needs no further message from the caller.
bool ExComShopNewTable1::IsCanRefreshProductRecommend() {
    if (ShopNewManager::Instance().Data().RecommendVideoRefresh > 0) return true;
    ExComHitMessage::Hit(RecommendMaxText);
    return false;
}

void ExComShopNewTable1::ArmRefreshButtons() {
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(
            AD_Placement::LookVideoShopRecommend,
            [](bool success, const std::any&) {
                // Nothing is redrawn here: the RecommendRefresh message that Listen subscribes to
                // refills the list and its counter.
                if (success) ShopNewManager::Instance().RefreshRecommenVideo(DOT_ClaimWay::Video);
            },
            {}, [this] { return IsCanRefreshProductRecommend(); },
            [this](bool shown, bool) {
                if (exCom_DiamondBtn) ExComParts::Show(engine::Ref<engine::UiRect>(exCom_DiamondBtn->recTrans), !shown);
            });
    if (exCom_DiamondBtn) {
        // Read once and captured by value, so the statistics report the same cost the button was
        // set up with.
        const int cost = CommonData::Current().SkipAdsDiamondCost;
        exCom_DiamondBtn->SetExCom(
            cost,
            [cost](bool paid, const std::any&) {
                if (!paid) return;
                ShopNewManager::Instance().RefreshRecommenVideo(DOT_ClaimWay::Diamond);
                // This callback just reports the spending; it takes no diamonds itself.
                SDKHelper::Instance().Dot(DotID::DelItem, {ItemManager::DIAMONDS, cost, DotID::RecommendRefresh});
            },
            {}, true, [this] { return IsCanRefreshProductRecommend(); });
    }
}

// Sells a product in five ordered steps: record, take the diamonds, credit the goods, show them,
// with the statistics sent after each change of items. The record step is a member pointer, so
// recommended and evolution products share the sequence and differ in that call alone.
bool ExComShopNewTable1::BuyWithDiamonds(ShopNewProduct& product,
                                         void (NuvoFramework::Persistent::ShopNewManager::*record)(ShopNewProduct&)) {
    ItemManager& items = ItemManager::Instance();
    const int price = product.GemPrice();
    // Holding exactly the price is enough; one diamond less shows the toast, scrolls to the free
    // diamonds and changes nothing.
    if (items.Diamonds() < price) {
        ExComHitMessage::HitItemLess(ItemManager::DIAMONDS);
        if (scrollView) scrollView->SetVerticalPosition(0);
        return false;
    }
    (ShopNewManager::Instance().*record)(product);
    // Taken after the purchase is recorded, so a listener to the diamond change already sees the
    // product as bought.
    items.DelItem(ItemManager::DIAMONDS, price, true);
    SDKHelper& sdk = SDKHelper::Instance();
    sdk.Dot(DotID::DelItem, {ItemManager::DIAMONDS, price, DotID::ShopBuyGoods});
    items.AddItem(product.typeId, product.RewardCount(), true);
    // AddItem has made the credit, so the award is opened with false and just shows it.
    // OnClickStorePack has no AddItem call and passes true.
    items.OpenAward(product.typeId, product.RewardCount(), nullptr, false);
    sdk.Dot(DotID::GetItem, {product.typeId, product.RewardCount(), DotID::ShopBuyGoods});
    return true;
}

void ExComShopNewTable1::OnClickRecommend(ShopNewProductPtr product) {
    if (product) BuyWithDiamonds(*product, &ShopNewManager::PurchaseRecommen);
}

void ExComShopNewTable1::OnClickEvolution(ShopNewProductPtr product) {
    // A refused purchase leaves the list as it is, so it keeps its scroll position.
    if (product && BuyWithDiamonds(*product, &ShopNewManager::PurchaseProduct)) RefreshEvolutionList();
}

// Runs on every item change while the tab is open, since any of them may alter the key counts that
// decide which buttons show.
void ExComShopNewTable1::RefreshRuneSection() {
    const bool open = StageNow() >= CommonData::Current().RuneGachaUnlockLevel;
    ExComParts::Show(recTrans_RuneGacha, open);
    if (!open) return;
    ItemManager& items = ItemManager::Instance();
    ShopNewManager& shop = ShopNewManager::Instance();
    const std::int64_t keys[2] = {items.Key1(), items.Key2()};
    for (int b = 0; b < 2; ++b) {
        if (text_KeyNums[b]) text_KeyNums[b]->SetText(Formula::FormatNumber(static_cast<double>(keys[b])));
        // Each box covers four button indexes, so 4 * b names its first: 0 for the first box, 4
        // for the second.
        if (m_runeTipTexts[b])
            m_runeTipTexts[b]->SetText(Formula::FormatLanguage(RuneDescText, shop.LeftTimeForDropBase(4 * b),
                                                               shop.GetDropBaseRuneQuilty(4 * b)));
    }
    const ShopNewRuneDropGroupConfig* row = shop.CurRuneDropConfig();
    // Without a drop row this is 0 and both loops below are skipped; a row with fewer prices than
    // buttons limits them to the prices it has.
    const int prices = row ? std::min<int>(RuneButtons, static_cast<int>(row->Price.size())) : 0;
    std::array<bool, RuneButtons> shown{};
    // Key buttons first: a diamond button stands in for the key button of the same size.
    for (int i = 0; i < prices; ++i)
        if (RuneBox::IsKeyButton(i)) shown[i] = keys[RuneBox::BoxOf(i)] >= row->Price[i];
    for (int i = 0; i < prices; ++i) {
        // The key button of the same size lies two places earlier, which fixes the order within a
        // box: two key buttons, then two diamond buttons. With 3 keys against key prices of 1 and
        // 10, shown[0] is true and shown[1] false, so shown[2] is false and shown[3] true.
        if (!RuneBox::IsKeyButton(i)) shown[i] = !shown[i - 2];
        ExComParts::Show(m_runeGachaButtons[i], shown[i]);
        if (m_runeGachaPriceTexts[i]) m_runeGachaPriceTexts[i]->SetText(PurchaseTexts::N0(row->Price[i]));
    }
}

// Takes no payment; it passes the index on to the gacha screen. Keys are not tested here because
// RefreshRuneSection shows a key button just while the keys cover its price, whereas a diamond
// button shows whatever the balance.
void ExComShopNewTable1::OnClickRuneButton(int idx) {
    const ShopNewRuneDropGroupConfig* row = ShopNewManager::Instance().CurRuneDropConfig();
    if (!row || idx >= static_cast<int>(row->Price.size())) return;
    if (!RuneBox::IsKeyButton(idx) && ItemManager::Instance().Diamonds() < row->Price[idx]) {
        ExComHitMessage::HitItemLess(ItemManager::DIAMONDS);
        if (scrollView) scrollView->SetVerticalPosition(0);
        return;
    }
    UIHud::OpenScreen(RuneGachaPath, {idx});
}

void ExComShopNewTable1::RefreshAdvancedFrag() {
    // Both conditions must hold: the stage has been reached and a role that uses fragments is
    // unlocked.
    const bool open = StageNow() >= CommonData::Current().ChooseAbleFragUnlockLevel &&
                      ShopNewManager::Instance().HasFragRoleUnlocked();
    ExComParts::Show(recTrans_AdvancedFrag, open);
    if (!open || !exCom_AdvancedFrag) return;
    // The widget may answer after the tab is destroyed, so the callback holds the shared self_ and
    // tests it first. A diamond product changes the store list; any other answer, a null product
    // included, redraws the fragment pack.
    exCom_AdvancedFrag->SetExCom([self = self_](IapManager::ProductPtr product) {
        if (!*self) return;
        if (product && product->IsDiamond()) (*self)->RefreshStoreList();
        else (*self)->RefreshAdvancedFrag();
    });
}

void ExComShopNewTable1::OnClickStorePack(IapManager::ProductPtr product) {
    if (!product) return;
    IapManager& iap = IapManager::Instance();
    // Noted now: the purchase record made before the answer ends the first-purchase bonus.
    const IapManager::DiamondsBonus bonus = iap.DiamondsBonusOf(*product);
    // The credit does not depend on the tab: the product and bonus are captured by value, so
    // diamonds paid for are granted even if the tab has closed meanwhile. Just the list refresh at
    // the end needs *self.
    iap.Pay(product, [self = self_, bought = product, bonus](bool success, IapManager::ProductPtr answered) {
        if (success) {
            const IapManager::ItemCountDic grant = IapManager::Instance().GrantDiamonds(*bought, bonus);
            // A grant without diamonds opens no award and sends no statistics.
            if (const int* count = grant.TryGet(ItemManager::DIAMONDS)) {
                ItemManager::Instance().OpenAward(ItemManager::DIAMONDS, *count, nullptr, true);
                SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::DIAMONDS, *count, DotID::ShopBuyGoods});
            }
        }
        // A failed answer also refills the list when it names a diamond pack; answered may be null
        // and is tested before use.
        if ((success || (answered && answered->IsDiamond())) && *self) (*self)->RefreshStoreList();
    });
}
