/*
 * Runs a card-draw screen: OnShow picks the pool row from its index argument and sets how many
 * cards may be drawn, and each draw calls back into OnCardDrawn, which updates the panels and
 * gathers the reward. Once the count reaches maxNum, a delayed step opens one award for everything
 * gathered, and its callback closes the screen. The count itself lives in ShopDataManager, and
 * EndChoukaUI is called both at showing and at closing. Leaving partway can first raise the
 * UIRecruitAsk question.
 */
#include "screens/shop/UIRecruitChouka.h"

#include "config/ChoukaDropGroupConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/shop/ShopDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "screens/shop/UIRecruitAsk.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {
constexpr int FirstGuide = 1524, SecondGuideStart = 2350, SecondGuide = 4304;
// The language id of the first pool's title; the pool index is added to it, so position 2 reads
// text 312.
constexpr int TitleText = 310;

int Count() { return ShopDataManager::Instance().CurInUIChoukaCount(); }
}  // namespace

// The pending step captures this, so it must not outlive the screen.
UIRecruitChouka::~UIRecruitChouka() { TimeTools::StopDelayPlayFunc(resultDelay); }

void UIRecruitChouka::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    recTrans_LC_500172 = ExComParts::ChildRect(root, "LC_500172");
    text_Prop = ExComParts::Child<engine::Text>(root, "LC_500172/Text_Prop");
    text_Title = ExComParts::Child<engine::Text>(root, "Image/Text_Title");
    recTrans_VfxUp = ExComParts::ChildRect(root, "_VfxUp");
    image_Lang = ExComParts::Child<engine::Image>(root, "_VfxUp/ImageLang");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    recTrans_Money = ExComParts::ChildRect(root, "_Money");
    text_CostMoney = ExComParts::Child<engine::Text>(root, "_Money/Text_CostMoney");
    recTrans_Free = ExComParts::ChildRect(root, "_Free");
    recTrans_Video = ExComParts::ChildRect(root, "_Video");
    // Gathers just the nodes whose absence is reported. The title, the cost text and the _VfxUp
    // nodes may be missing without a log line.
    bool whole = text_Prop && button_Return && recTrans_Money && recTrans_Free && recTrans_Video;
    for (int i = 0; i < CardCount; ++i) {
        cards[i] = ExComParts::Wrap<ExComRecruitFrag>(root, "grid/_RecruitFrag (" + std::to_string(i) + ")");
        whole = whole && cards[i];
    }
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
    anims = AnimationManager::GetAllAnim(recTrans_VfxUp ? recTrans_VfxUp->gameObject() : nullptr);
}

void UIRecruitChouka::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRecruitChouka::OnClickReturn);
}

// Skips missing cards, and binds nothing at all when there is no config row. The count is capped
// at CardCount, so a larger allowance cannot run past the array.
void UIRecruitChouka::BindCards(int count) {
    for (int i = 0; i < count && i < CardCount; ++i)
        if (cards[i] && row)
            cards[i]->SetExCom(i, row->ID, [this](int index, const DropBlock& b) { OnCardDrawn(index, b); });
}

void UIRecruitChouka::OnShow(const ShowArgs& args) {
    isAsk = false;
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::DIAMONDS});
    const int* pos = ShowArg<int>(args, 0);
    // A missing argument, or one that is not an int, falls back to the first pool.
    position = pos ? *pos : 0;
    row = ChoukaDropGroupConfig::GetConfigByIdx(position);
    ShopDataManager::Instance().EndChoukaUI();
    if (text_Title) text_Title->SetText(Formula::GetLanguage(TitleText + position));
    ExComParts::Show(recTrans_LC_500172, false);
    BindCards(CardCount);
    IconSprites::SetByLang(image_Lang.get(), "coukafanbei");
    ExComParts::Show(recTrans_VfxUp, false);
    ExComParts::Show(recTrans_Video, false);
    const GuideManager& guides = GuideManager::Instance();
    // Sets the allowance from guide progress: 2 cards until FirstGuide is saved, 1 card while
    // SecondGuideStart is saved but SecondGuide is not, and 3 cards otherwise.
    if (!guides.IsSaveGuide(FirstGuide)) {
        maxNum = 2;
    } else if (guides.IsSaveGuide(SecondGuideStart) && !guides.IsSaveGuide(SecondGuide)) {
        maxNum = 1;
    } else {
        maxNum = 3;
    }
    // An allowance below 3 comes only from the two guide cases, so those visits are the free ones.
    const bool free = maxNum < 3;
    ExComParts::Show(recTrans_Free, free);
    ExComParts::Show(recTrans_Money, !free);
    // Card 0 keeps its state; the others show within the visit's allowance.
    for (int i = 1; i < CardCount; ++i)
        if (cards[i]) ExComParts::Show(cards[i]->recTrans, i < maxNum);
    BindCards(maxNum);
    if (text_CostMoney) text_CostMoney->SetText(std::to_string(CommonData::Current().RecruitOneDam));
}

// Ignores the card index and works from the manager's count, so the order in which cards are
// turned does not matter.
void UIRecruitChouka::OnCardDrawn(int, const DropBlock& block) {
    const int count = Count();
    ExComParts::Show(recTrans_LC_500172, count > 0);
    // The bonus grows with each card and the cast drops any fraction: a RecruitAddPro of 0.25 with
    // 2 cards drawn gives "50%".
    if (text_Prop)
        text_Prop->SetText(
            std::to_string(static_cast<int>(CommonData::Current().RecruitAddPro * static_cast<float>(count) * 100)) + "%");
    ExComParts::Show(recTrans_VfxUp, count < maxNum);
    if (count < maxNum) AnimationManager::Restart(anims, "ProUp");
    // The panel's visibility doubles as the record of a free visit, so it has to be read before
    // the lines below change it. It stays on until the last free draw.
    const bool free = recTrans_Free && recTrans_Free->gameObject()->IsActiveSelf();
    if (free) {
        ExComParts::Show(recTrans_Free, count < maxNum);
        ExComParts::Show(recTrans_Money, false);
        ExComParts::Show(recTrans_Video, false);
    } else {
        // On a paid visit the money panel covers the first draw alone; after that the video panel
        // stands in while draws remain.
        ExComParts::Show(recTrans_Free, false);
        ExComParts::Show(recTrans_Money, false);
        ExComParts::Show(recTrans_Video, count < maxNum);
    }
    ItemManager::AddCount(addKaDic, block.ID, block.NUM);
    if (count < maxNum) return;
    // Restarts the wait, so at most one result step is pending.
    TimeTools::StopDelayPlayFunc(resultDelay);
    resultDelay = TimeTools::DelayPlayFunction(ResultDelay, [this] {
        ItemManager::Instance().OpenAward(addKaDic, [this](const ItemManager::ItemCountDic&) { CloseSelf(); }, 1, false);
    });
}

void UIRecruitChouka::OnClickReturn() {
    // With an allowance of 3, the question can come up at a count of 1 or 2, but not at 0 or 3. It
    // is also skipped once asked in this visit, or when its marker for the day is set.
    const int count = Count();
    if (count >= maxNum || count < 1 || isAsk || !FuncRecordManager::Instance().IsOneOpenFunc(UIRecruitAsk::FuncName))
        return CloseSelf();
    // Reset only by OnShow, so after declining to leave, the next press of return closes without
    // asking again.
    isAsk = true;
    UIHud::OpenScreen(UIRecruitAsk::Path, {std::function<void()>([this] { CloseSelf(); })});
}

void UIRecruitChouka::CloseSelf() {
    UIManager::Instance().Close(Path);
    HudState::Send({HudAnchor::MiddleCenter, true});
}

void UIRecruitChouka::OnClose() {
    // Stopped before addKaDic is cleared, so a pending step cannot open an award with an empty
    // list.
    TimeTools::StopDelayPlayFunc(resultDelay);
    ShopDataManager::Instance().EndChoukaUI();
    addKaDic.clear();
    for (auto& card : cards)
        if (card) card->CloseExCom();
    // Sent last, when the draw has been ended and the cards closed, so listeners react to a
    // finished visit.
    MsgManager::Instance().Broadcast(BattleMsg::UpdataShopBlesingBagPro);
}
