/*
 * Runs the recruit screen: works out the prices, shows either the diamond or the invitation button
 * for each draw size, and carries a press through to its result. A normal press takes nothing yet;
 * it opens the opening screen with a continuation, and DrawOne or DrawTen then pays, draws,
 * credits and shows the result in that order. A tutorial press turns this round: GuideDraw draws
 * and credits at once, and the opening leads only to the result screen. OnShow sets the prices, so
 * it has to run before RefreshButtons or a press can use them.
 */
#include "screens/shop/UIRecruitChoukaNew.h"

#include <cmath>
#include <cstdint>

#include "config/ItemIds.h"
#include "config/PlayerQualityConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/shop/RecruitNewManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/shop/RecruitCredit.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::SetText;

namespace {

/// The whole number with thousands separators.
std::string Thousands(std::int64_t n) {
    // Commas go in from the right, so an insertion never shifts the places still to come: 1234567
    // becomes 1234,567 at index 4, then 1,234,567 at index 1. The loop ends at index 0, so 200
    // gets no leading comma.
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

std::int64_t Held(int itemId) { return ItemManager::Instance().Item().Item(itemId); }

/// The price leaves first; a balance spent meanwhile stops the draw.
bool PayForDraw(int itemId, int price) {
    if (RecruitCredit::Pay(itemId, price)) return true;
    Log::Error("UIRecruitChoukaNew: cannot take " + std::to_string(price) + " of item " + std::to_string(itemId),
               LogColor::red);
    // A false result tells DrawOne and DrawTen to leave without a refund, since no price was
    // taken.
    return false;
}

}  // namespace

void UIRecruitChoukaNew::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
}

void UIRecruitChoukaNew::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    image_Title = Child<engine::Image>(root, "Image_Title");
    button_1Buy = Child<engine::Button>(root, "Image_BG/Btn_1Buy");
    text_1Buy = Child<engine::Text>(root, "Image_BG/Btn_1Buy/Text_1Buy");
    button_10Buy = Child<engine::Button>(root, "Image_BG/Btn_10Buy");
    text_10Buy = Child<engine::Text>(root, "Image_BG/Btn_10Buy/Text_10Buy");
    recTrans_SellOff = Child<engine::UiRect>(root, "Image_BG/Btn_10Buy/_SellOff");
    text_SellOff = Child<engine::Text>(root, "Image_BG/Btn_10Buy/_SellOff/zhekou/Text_SellOff");
    button_1Buyinvita = Child<engine::Button>(root, "Image_BG/Btn_1Buyinvita");
    text_1BuyInvita = Child<engine::Text>(root, "Image_BG/Btn_1Buyinvita/Text_1BuyInvita");
    button_10BuyInvita = Child<engine::Button>(root, "Image_BG/Btn_10BuyInvita");
    text_10BuyInvita = Child<engine::Text>(root, "Image_BG/Btn_10BuyInvita/Text_10BuyInvita");
    text_HintRank = Child<engine::Text>(root, "Image_BG/Text_HintRank");
    image_Pro = Child<engine::Image>(root, "Image_BG/ProBg/Image_Pro");
    text_ProDes = Child<engine::Text>(root, "Image_BG/ProBg/Text_ProDes");
}

void UIRecruitChoukaNew::OnAwake() {
    if (button_1Buy) button_1Buy->onClick().AddListener(this, &UIRecruitChoukaNew::OnClick1Buy);
    if (button_10Buy) button_10Buy->onClick().AddListener(this, &UIRecruitChoukaNew::OnClick10Buy);
    if (button_1Buyinvita) button_1Buyinvita->onClick().AddListener(this, &UIRecruitChoukaNew::OnClick1BuyInvita);
    if (button_10BuyInvita) button_10BuyInvita->onClick().AddListener(this, &UIRecruitChoukaNew::OnClick10BuyInvita);
}

void UIRecruitChoukaNew::OnShow(const ShowArgs&) {
    const CommonData& common = CommonData::Current();
    price1 = common.RecruitSingleCost;
    // The discount applies to the whole batch and the product is rounded down to a whole price:
    // 200 a draw, ten draws and a discount of 0.9 give 1800 instead of 2000.
    priceMulit = static_cast<int>(std::floor(common.RecruitDiscount *
                                             static_cast<float>(common.RecruitSingleCost * common.MulitpRecruitNum)));
    price1Item = 1;
    priceMulitItem = common.RecruitSingleCostItem * common.MulitpRecruitNum;
    IconSprites::SetByLang(image_Title.get(), "Image_Laowuzhaozu");
    RefreshPity();
    RefreshButtons();
    // Removing first keeps the listener registered once even when OnShow runs again without an
    // OnClose between.
    ItemManager::Instance().RemoveItemListener(ItemIds::RecruitInvitation, invitationListener);
    ItemManager::Instance().AddItemListener(ItemIds::RecruitInvitation, invitationListener);
}

void UIRecruitChoukaNew::OnClose() {
    // The handler is bound to this screen, so a closed screen must not stay on the item manager's
    // list.
    ItemManager::Instance().RemoveItemListener(ItemIds::RecruitInvitation, invitationListener);
}

// Shows one counter in three ways: with RecruitM at 1 and a limit of 40, the hint gets the 39
// draws left, the text reads 1/40 and the bar fills to 0.025. A quality missing from the config
// leaves its name empty.
void UIRecruitChoukaNew::RefreshPity() {
    const CommonData& common = CommonData::Current();
    const RecruitNewLocalData& data = RecruitNewManager::Instance().Data();
    const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(common.RecruitQualityProject);
    SetText(text_HintRank, Formula::FormatLanguage(HintText, common.ProjectRecruitNum - data.RecruitM,
                                                   quality ? Formula::GetLanguage(quality->Name) : std::string()));
    SetText(text_ProDes, std::to_string(data.RecruitM) + "/" + std::to_string(common.ProjectRecruitNum));
    if (image_Pro)
        image_Pro->SetFillAmount(static_cast<float>(data.RecruitM) / static_cast<float>(common.ProjectRecruitNum));
}

// Doubles as the invitation listener, whose two arguments it ignores: it reads the held count
// afresh, so it gives the same result from OnShow as from an item change.
void UIRecruitChoukaNew::RefreshButtons(int, int) {
    const std::int64_t invitations = Held(ItemIds::RecruitInvitation);
    const bool oneByInvitation = invitations >= price1Item;
    const bool tenByInvitation = invitations >= priceMulitItem;
    auto show = [](const engine::Ref<engine::Button>& button, bool on) {
        if (button) button->gameObject()->SetActive(on);
    };
    // Each draw size shows exactly one button of its pair, decided on its own: with prices of 1
    // and 10, nine invitations put the invitation button on the single draw and leave the ten draw
    // on diamonds.
    show(button_1Buyinvita, oneByInvitation);
    show(button_1Buy, !oneByInvitation);
    show(button_10BuyInvita, tenByInvitation);
    show(button_10Buy, !tenByInvitation);
    SetText(text_1Buy, Thousands(price1));
    SetText(text_10Buy, Thousands(priceMulit));
    SetText(text_1BuyInvita, Thousands(price1Item));
    SetText(text_10BuyInvita, Thousands(priceMulitItem));
    // A float discount is rarely exact, so the percentage is rounded, not cut: 0.8f gives about
    // 19.999999, which a plain cast would show as 19%.
    const double off = (1.0 - CommonData::Current().RecruitDiscount) * 100.0;
    SetText(text_SellOff, std::to_string(static_cast<long long>(std::llround(off))) + "%");
}

void UIRecruitChoukaNew::OpenOpening(bool skip, bool ten, Continuation next) {
    UIHud::OpenScreen(OpenPath, ShowArgs{skip, ten, std::move(next)});
}

void UIRecruitChoukaNew::OnClick1Buy() {
    const GuideManager& guide = GuideManager::Instance();
    // Both flags are worked out before either is acted on, because GuideDraw reads them too. While
    // neither guide is saved both are true, and the first guide's role wins.
    isGuide = guide.IsInGuide && !guide.IsSaveGuide(FirstGuide);
    isGuide2 = guide.IsInGuide && !guide.IsSaveGuide(SecondGuide);
    const CommonData& common = CommonData::Current();
    if (isGuide) return GuideDraw(common.FreeRecruit2ID, common.FreeRecruit2Num);
    if (isGuide2) return GuideDraw(common.FreeRecruit3ID, common.FreeRecruit3Num);
    const std::int64_t diamonds = Held(ItemIds::Diamond);
    if (diamonds < price1) {
        UIHud::OpenScreen(BuyDiamondPath, ShowArgs{static_cast<std::int64_t>(price1 - diamonds)});
        return;
    }
    // The price is captured by value, so the draw charges what stood at the press even if OnShow
    // sets new prices meanwhile. The screen itself is captured as a pointer and must still exist
    // when the continuation runs.
    OpenOpening(true, false, [this, price = price1] { DrawOne(ItemIds::Diamond, price); });
}

void UIRecruitChoukaNew::OnClick10Buy() {
    const std::int64_t diamonds = Held(ItemIds::Diamond);
    if (diamonds < priceMulit) {
        UIHud::OpenScreen(BuyDiamondPath, ShowArgs{static_cast<std::int64_t>(priceMulit - diamonds)});
        return;
    }
    OpenOpening(true, true, [this, price = priceMulit] { DrawTen(ItemIds::Diamond, price); });
}

void UIRecruitChoukaNew::OnClick1BuyInvita() {
    // No balance check is made here: RefreshButtons shows this button only while the invitations
    // suffice, and PayForDraw checks again when the draw happens.
    OpenOpening(true, false, [this, price = price1Item] { DrawOne(ItemIds::RecruitInvitation, price); });
}

void UIRecruitChoukaNew::OnClick10BuyInvita() {
    OpenOpening(true, true, [this, price = priceMulitItem] { DrawTen(ItemIds::RecruitInvitation, price); });
}

void UIRecruitChoukaNew::DrawOne(int payItem, int price) {
    if (!PayForDraw(payItem, price)) return;
    ItemDataNum result = RecruitNewManager::Instance().ChouKaOne(1);
    // An ID of 0 means that nothing was drawn; the price is already gone by now, so it has to be
    // given back.
    if (result.ID == 0) return RecruitCredit::Refund(payItem, price);
    const bool isNew = RecruitCredit::Credit(result, false);
    UIHud::OpenScreen(SinglePath, ShowArgs{result.ID, result.Num, isNew});
    // Only the pity display needs a refresh here. Spent invitations reach RefreshButtons through
    // the listener, and the diamond balance does not decide which buttons show.
    RefreshPity();
}

void UIRecruitChoukaNew::DrawTen(int payItem, int price) {
    if (!PayForDraw(payItem, price)) return;
    const std::vector<ItemDataNum>& drawn = RecruitNewManager::Instance().ChouKaMulit();
    if (drawn.empty()) return RecruitCredit::Refund(payItem, price);
    TenResults results;
    for (const ItemDataNum& one : drawn) {
        // Credit works on a copy, so the results screen gets the count as drawn, whatever
        // crediting does to the item. Crediting one by one lets a role drawn twice be new only the
        // first time.
        ItemDataNum credited = one;
        const bool isNew = RecruitCredit::Credit(credited, true);
        results.emplace_back(one, isNew);
    }
    UIHud::OpenScreen(TenPath, ShowArgs{std::move(results)});
    RefreshPity();
}

void UIRecruitChoukaNew::GuideDraw(int id, int num) {
    ItemDataNum result = RecruitNewManager::Instance().ChouKaOneByGuide(id, num);
    const bool isNew = RecruitCredit::Credit(result, false);
    // The tutorial's draw is free when the player is short; the taking never stops it.
    if (!isGuide2 && !RecruitCredit::Pay(ItemIds::Diamond, price1))
        Log::Info("UIRecruitChoukaNew: the tutorial draw is given", LogColor::green);
    // The role is credited by now, so the continuation captures plain values, not the screen, and
    // only shows them. The first guide's draw passes false for the skip flag, the second's passes
    // true.
    OpenOpening(!isGuide, false, [id = result.ID, count = result.Num, isNew] {
        UIHud::OpenScreen(SinglePath, ShowArgs{id, count, isNew});
    });
}
