/*
 * Performs a paid rune draw as soon as the screen is shown, then plays the box opening and reveals
 * the runes. OnShow stores the button index, Refresh settles which button and currency apply, and
 * Gacha charges, credits the items and starts a delay. When the delay ends, the list is filled
 * from m_rewards and Refresh runs again for the next draw. The state shared by these steps is
 * m_idx, m_priceType and m_isInAni, so Refresh must come before Gacha.
 */
#include "screens/shop/UIRuneGacha.h"

#include <memory>

#include "config/RuneBox.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopNewManager.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/shop/ElementRuneGachaItem.h"
#include "screens/shop/ShopPopups.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/HudState.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

// The position in this table is the draw button index handed to RuneBox and to the price list, so
// the order must not change on its own.
constexpr const char* ButtonNames[UIRuneGacha::ButtonCount] = {
    "Gacha1KeyButton1", "Gacha1KeyButton2", "Gacha1GemButton1", "Gacha1GemButton2",
    "Gacha2KeyButton1", "Gacha2KeyButton2", "Gacha2GemButton1", "Gacha2GemButton2"};

/// "Gacha1KeyButton2" keeps its price in "LC_511037/Text_Gacha1KeyNum2".
std::string PriceTextPath(int idx) {
    std::string name = ButtonNames[idx];
    // Needs "Button" to occur in every name: with no match, find returns npos and replace throws.
    name.replace(name.find("Button"), 6, "Num");
    return std::string("Button_Gacha/") + ButtonNames[idx] + (RuneBox::DrawsOf(idx) == 1 ? "/LC_511036/" : "/LC_511037/") +
           "Text_" + name;
}

void RestartTween(engine::UiRect* visual) {
    auto* tween = visual ? visual->gameObject()->GetComponentInChildren<engine::TweenAnimation>(true) : nullptr;
    if (tween) tween->Restart();
}

}  // namespace

// The pending box delay captures this object, so it has to be stopped before the object goes away.
UIRuneGacha::~UIRuneGacha() { StopDelays(); }

void UIRuneGacha::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    loop_RuneList = Child<RondixVerticalRect>(root, "_RuneList");
    button_Confirm = Child<engine::Button>(root, "Button_Confirm");
    text_GachaDesc = Child<engine::Text>(root, "Text_GachaDesc");
    for (int i = 0; i < ButtonCount; ++i) {
        m_runeGachaButtons[i] = Child<engine::Button>(root, std::string("Button_Gacha/") + ButtonNames[i]);
        m_runeGachaPriceTexts[i] = Child<engine::Text>(root, PriceTextPath(i));
    }
    for (int b = 0; b < 2; ++b) {
        recTrans_GachaBoxes[b] = ChildRect(root, "_GachaBox (" + std::to_string(b) + ")");
    }
}

void UIRuneGacha::OnAwake() {
    if (loop_RuneList && loop_RuneList->templateSource) {
        loop_RuneList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementRuneGachaItem>();
            cell->OnRefresh = [this](int row, BaseScrollElement* c) { FillRune(row, c); };
            return cell;
        };
    } else {
        Log::Error("UIRuneGacha: the template has no rune list", LogColor::red);
    }
    if (button_Confirm) button_Confirm->onClick().AddListener(this, &UIRuneGacha::OnClickConfirm);
}

void UIRuneGacha::OnShow(const ShowArgs& args) {
    HudState::Send({4, true, ItemManager::DIAMONDS});
    m_idx = ShopPopups::ArgAt<int>(args, 0);
    Refresh();
    Gacha();
}

void UIRuneGacha::OnClose() {
    StopDelays();
    // StopDelays has just cancelled the call that would reset this flag. Left set, it would block
    // the again button if the next opening's draw were refused.
    m_isInAni = false;
    if (loop_RuneList) loop_RuneList->ClearCells();
}

// Cancels both the box delay and the rune pops, and forgets their handles. A handle of 0 in
// openDelay_ means that no box delay is pending.
void UIRuneGacha::StopDelays() {
    TimeTools::StopDelayPlayFunc(openDelay_);
    openDelay_ = 0;
    for (std::int64_t d : popDelays_) TimeTools::StopDelayPlayFunc(d);
    popDelays_.clear();
}

// Gives 0 when there is no current config row or the index lies outside its price list.
int UIRuneGacha::PriceAt(int idx) const {
    const ShopNewRuneDropGroupConfig* row = ShopNewManager::Instance().CurRuneDropConfig();
    if (!row || idx < 0 || idx >= static_cast<int>(row->Price.size())) return 0;
    return row->Price[static_cast<std::size_t>(idx)];
}

void UIRuneGacha::Refresh() {
    ItemManager& items = ItemManager::Instance();
    if (RuneBox::IsKeyButton(m_idx)) {
        m_priceType = RuneBox::CurrencyOf(m_idx);
        const std::int64_t keys = m_priceType == ItemManager::KEY1 ? items.Key1() : items.Key2();
        // Holding exactly the price is enough. With a price of 10, 10 keys keep the key button,
        // while 9 switch both the index and the currency to diamonds. The two must change
        // together, as Gacha takes the price from one and charges the other.
        if (keys < PriceAt(m_idx)) {
            m_idx = RuneBox::DiamondButtonFor(m_idx);
            m_priceType = ItemManager::DIAMONDS;
        }
    } else {
        m_priceType = ItemManager::DIAMONDS;
    }
    ShowAgainButton();
    ShowTip();
}

bool UIRuneGacha::Gacha() {
    if (loop_RuneList) loop_RuneList->ClearCells();
    ItemManager& items = ItemManager::Instance();
    const int price = PriceAt(m_idx);
    // Paid first: a draw that cannot be paid moves nothing.
    if (items.Item().Item(m_priceType) < price) {
        ExComHitMessage::HitItemLess(m_priceType);
        return false;
    }
    items.DelItem(m_priceType, price, true);
    const ItemManager::ItemCountDic drawn = ShopNewManager::Instance().RuneGacha(m_idx);
    m_rewards.clear();
    SDKHelper::ItemCounts added;
    for (const auto& [id, count] : drawn) {
        // A stack is split into single entries so that each rune gets its own cell: a count of 3
        // becomes three rows of 1. The totals stay whole in the list for the report.
        for (int i = 0; i < count; ++i) m_rewards.push_back(ItemIDNum{id, 1});
        if (count >= 1) added.emplace_back(id, count);
    }
    // Items are credited before any animation starts, so closing the screen during the opening
    // does not lose them.
    for (const auto& [id, count] : drawn) items.AddItem(id, count, true);
    const SDKHelper::ItemCounts removed{{m_priceType, price}};
    SDKHelper::Instance().Dot(DotID::RuneGacha, &removed, &added, {m_idx});

    const int box = ShopNewManager::Instance().GetDropGroupIdx(m_idx);
    // Both boxes are hidden first because an earlier draw may have shown the other one. An index
    // other than 0 or 1 leaves both hidden.
    for (auto& visual : recTrans_GachaBoxes) ExComParts::Show(visual, false);
    if (box >= 0 && box < 2) {
        ExComParts::Show(recTrans_GachaBoxes[box], true);
        RestartTween(recTrans_GachaBoxes[box].get());
    }
    m_isInAni = true;
    // Rune pops of the previous draw may still be waiting, since the again button works as soon as
    // the box has opened. With ten runes the last pop comes 9 * 0.2 = 1.8 seconds after the list
    // is filled.
    StopDelays();
    openDelay_ = TimeTools::DelayPlayFunction(BoxOpenSeconds, [this] {
        openDelay_ = 0;
        m_isInAni = false;
        if (loop_RuneList) {
            loop_RuneList->ClearCells();
            loop_RuneList->totalCount = static_cast<int>(m_rewards.size());
            loop_RuneList->RefillCells(0);
        }
        // The draw may have used up the keys, so the button, price and currency are settled again
        // before the player can repeat it.
        Refresh();
    });
    return true;
}

void UIRuneGacha::ShowAgainButton() {
    const ShopNewRuneDropGroupConfig* row = ShopNewManager::Instance().CurRuneDropConfig();
    const int prices = row ? static_cast<int>(row->Price.size()) : 0;
    for (int i = 0; i < prices && i < ButtonCount; ++i) ExComParts::Show(m_runeGachaButtons[i], false);
    if (m_idx < 0 || m_idx >= ButtonCount) return;
    ExComParts::Show(m_runeGachaButtons[m_idx], true);
    if (m_runeGachaPriceTexts[m_idx]) m_runeGachaPriceTexts[m_idx]->SetText(PurchaseTexts::N0(PriceAt(m_idx)));
    if (engine::Button* again = m_runeGachaButtons[m_idx].get()) {
        // Refresh comes through here both on show and after each opening. Without the removal,
        // listeners would pile up and one click would call OnClickAgain several times.
        again->onClick().RemoveAllListeners();
        again->onClick().AddListener(this, &UIRuneGacha::OnClickAgain);
    }
}

void UIRuneGacha::ShowTip() {
    ShopNewManager& shop = ShopNewManager::Instance();
    if (text_GachaDesc)
        text_GachaDesc->SetText(
            Formula::FormatLanguage(DescText, shop.LeftTimeForDropBase(m_idx), shop.GetDropBaseRuneQuilty(m_idx)));
}

void UIRuneGacha::OnClickAgain() {
    if (m_isInAni) return;
    // Gacha would refuse too, but only after clearing the list; testing here keeps the drawn runes
    // on screen. Key prices need no test, because Refresh has already moved to diamonds when keys
    // are short.
    if (m_priceType == ItemManager::DIAMONDS && ItemManager::Instance().Diamonds() < PriceAt(m_idx)) {
        ExComHitMessage::HitItemLess(ItemManager::DIAMONDS);
        return;
    }
    Gacha();
}

void UIRuneGacha::FillRune(int row, BaseScrollElement* c) {
    auto* cell = dynamic_cast<ElementRuneGachaItem*>(c);
    if (!cell || row < 0 || row >= static_cast<int>(m_rewards.size())) return;
    const ItemIDNum& reward = m_rewards[static_cast<std::size_t>(row)];
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(reward.ID, nullptr, true);
    if (cell->text_Num) cell->text_Num->SetText("x" + std::to_string(reward.Num));
    auto* root = dynamic_cast<engine::UiRect*>(cell->linkedTrans());
    if (!root) return;
    // The cell stays invisible at zero scale until its tween is restarted. Row 0 has no delay, row
    // 3 waits 0.6 seconds, which produces the one-by-one reveal.
    root->SetLocalScale({0, 0, 0});
    engine::Ref<engine::UiRect> target(root);
    popDelays_.push_back(
        TimeTools::DelayPlayFunction(row * RunePopSeconds, [target] { RestartTween(target.get()); }));
}

void UIRuneGacha::OnClickConfirm() {
    HudState::Send({4, true, ItemManager::DIAMONDS, ItemManager::COIN, ItemManager::BRICK, ItemManager::WOOD});
    ShopPopups::Close(Path);
}
