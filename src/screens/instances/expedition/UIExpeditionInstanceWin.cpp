/*
 * Shows the rewards of a won expedition level and grants either the selected one or, after an
 * advert or a diamond purchase, the whole list. OnShow resolves the level from its key and builds
 * m_rewards, whose indices are shared by the cells, the selection and the claim. The three claim
 * routes meet in ClaimReward, which grants once, reports, closes and then calls the opener back.
 * OnClose drops the level, the rewards and the callback, so a claim must use them before closing.
 */
#include "screens/instances/expedition/UIExpeditionInstanceWin.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

#include "config/BattleBuffConfig.h"
#include "config/ComBuffTP.h"
#include "config/ItemConfig.h"
#include "config/ItemIds.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// Left open at the bracket; FindMember adds the index and ")", so the first cell ends in "(0)".
constexpr const char* CellPath = "Image_BG/LC_511055/BuffToggle/Element_ExpeditionInstanceWinBuff (";

/// The row of `id`, without the table's missing-id log: an id is looked up in both tables.
template <class Row>
const Row* Lookup(int id) {
    // TryGet returns a pointer to the stored row pointer, or null for a missing id, hence the
    // second dereference.
    Row** row = Row::ConfigDic().TryGet(id);
    return row ? *row : nullptr;
}

// One source for the bonus, so the banner text and the amount added on a claim come from the same
// buff.
float KeyBuff() { return BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::Expedition_Key)); }
}  // namespace

void UIExpeditionInstanceWin::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    exObj_Get = ExComParts::Wrap<ExObjComBtn01>(root, "Image_BG/BtnLayout/ExObj_Get");
    exCom_GetAll = ExComParts::Wrap<ExComVideoBtn01>(root, "Image_BG/BtnLayout/ExCom_GetAll");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Image_BG/BtnLayout/ExCom_DiamondBtn");
    exCom_MonthlyCardUp = ExComParts::Wrap<ExComMonthlyCardUp>(root, "Image_BG/ExCom_MonthlyCardUp");
    // Remembers whether every cell was found, so that gaps lead to one log entry.
    bool cells = true;
    for (int i = 0; i < CellCount; ++i) {
        auto& cell = element_ExpeditionInstanceWinBuffArray[static_cast<std::size_t>(i)];
        cell = ExComParts::Wrap<ElementExpeditionInstanceWinBuff>(root, CellPath + std::to_string(i) + ")");
        cells = cells && cell;
    }
    if (!exObj_Get || !exCom_GetAll || !exCom_DiamondBtn || !exCom_MonthlyCardUp || !cells)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceWin::OnAwake() {
    if (exObj_Get && exObj_Get->button_self)
        exObj_Get->button_self->onClick().AddListener(this, &UIExpeditionInstanceWin::ClickSure);
}

// Expects the level key as a string in [0] and optionally a completion callback in [1]. Without a
// level, the error is logged, the reward list stays empty and no cell is shown, but a claim still
// closes the screen and calls back.
void UIExpeditionInstanceWin::OnShow(const ShowArgs& args) {
    m_claimed = false;
    SetCommBuffUp();
    const auto* key = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    m_data = key ? ExpeditionInstanceManager::Instance().GetLevelData(*key) : nullptr;
    if (!m_data) Log::Error("UIExpeditionInstanceWin: no level for point " + (key ? *key : std::string("(none)")), LogColor::red);
    if (const auto* callBack = args.size() > 1 ? std::any_cast<std::function<void()>>(&args[1]) : nullptr)
        m_callBack = *callBack;
    // Items come first and buffs after them: 2 items and 1 buff give the buff index 2.
    m_rewards.clear();
    if (m_data) {
        const std::vector<ItemIDNum>& items = m_data->RewardList();
        const std::vector<ItemIDNum>& buffs = m_data->RewardBuffList();
        m_rewards.insert(m_rewards.end(), items.begin(), items.end());
        m_rewards.insert(m_rewards.end(), buffs.begin(), buffs.end());
    }
    m_curSelect = 0;
    // All cells are hidden first, so that a showing with fewer rewards does not keep cells from an
    // earlier one.
    for (auto& cell : element_ExpeditionInstanceWinBuffArray)
        if (cell) ExComParts::Show(cell->recTrans, false);
    // Stops at whichever runs out first, cells or rewards.
    for (int i = 0; i < CellCount && i < static_cast<int>(m_rewards.size()); ++i)
        if (auto& cell = element_ExpeditionInstanceWinBuffArray[static_cast<std::size_t>(i)]) ShowReward(i, *cell);
    if (exCom_GetAll)
        exCom_GetAll->SetExCom(AD_Placement::LookVideoExpeditionLevelSuccess,
                               [this](bool ok, const std::any& extra) { OnVideoEnd(ok, extra); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().ExpeditionLevelSuccessGemCost,
            [this](bool ok, const std::any& arg) { OnPurchasedByDiamondCallBack(ok, arg); }, {}, true);
}

void UIExpeditionInstanceWin::ShowReward(int index, ElementExpeditionInstanceWinBuff& cell) {
    const ItemIDNum& reward = m_rewards[static_cast<std::size_t>(index)];
    const BattleBuffConfig* buff = Lookup<BattleBuffConfig>(reward.ID);
    // The item table is consulted only when no buff matches, so exactly one of the two pointers is
    // set past the check below.
    const ItemConfig* item = buff ? nullptr : Lookup<ItemConfig>(reward.ID);
    // Neither table knows the id: a cell would keep the last reward's look, so it stays hidden.
    if (!buff && !item) {
        Log::Error("UIExpeditionInstanceWin: reward " + std::to_string(reward.ID) + " is neither an item nor a buff",
                   LogColor::red);
        return;
    }
    ExComParts::Show(cell.recTrans, true);
    ExComParts::Show(cell.recTrans_Select, index == m_curSelect);
    if (cell.button_self) {
        // Cells are reused between showings; without this, old listeners would pile up and run
        // along with the new one.
        cell.button_self->onClick().RemoveAllListeners();
        // The index is captured by value, so each cell keeps its own number after the loop in
        // OnShow has moved on.
        cell.button_self->onClick().AddListener([this, index] {
            m_curSelect = index;
            RefreshSelect();
        });
    }
    engine::Image* icon = cell.image_AdventureBuffIcon.get();
    if (buff) {
        if (icon) icon->SetOverrideSprite(IconSprites::Get(buff->Icon));
        if (cell.text_AdventureBuffName) cell.text_AdventureBuffName->SetText(Formula::GetLanguage(buff->Name));
        if (cell.text_AdventureBuffDes) cell.text_AdventureBuffDes->SetText(Formula::GetLanguage(buff->Des));
    } else {
        if (icon) icon->SetOverrideSprite(ItemManager::Instance().GetItemIconSpirte(reward.ID));
        if (cell.text_AdventureBuffName) cell.text_AdventureBuffName->SetText(Formula::GetLanguage(item->Name));
        // Items show no description, and the text is emptied because the cell may still hold that
        // of a buff.
        if (cell.text_AdventureBuffDes) cell.text_AdventureBuffDes->SetText("");
    }
    if (cell.text_AdventureBuffNum) cell.text_AdventureBuffNum->SetText("x" + std::to_string(reward.Num));
}

void UIExpeditionInstanceWin::OnClose() {
    if (exCom_GetAll) exCom_GetAll->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    m_callBack = nullptr;
    m_data = nullptr;
    m_rewards.clear();
    m_curSelect = 0;
}

void UIExpeditionInstanceWin::SetCommBuffUp() {
    if (!exCom_MonthlyCardUp) return;
    const float buff = KeyBuff();
    // The banner is hidden only when there is no bonus and no card on offer: an active bonus of 1
    // keeps it visible, and so does a bonus of 0 while a card can be bought.
    if (buff <= 0 && !MonthlyCardManager::Instance().IsCardOnOffer(MonthlyCardSlot)) {
        ExComParts::Show(exCom_MonthlyCardUp->recTrans, false);
        return;
    }
    ExComParts::Show(exCom_MonthlyCardUp->recTrans, true);
    exCom_MonthlyCardUp->SetExCom(static_cast<int>(ComBuffTP::Expedition_Key),
                                  Formula::FormatLanguage(LanguageCardUp, fmt::format("{}", buff)), MonthlyCardIds, nullptr);
}

// Redraws every mark from m_curSelect, which leaves at most one cell marked.
void UIExpeditionInstanceWin::RefreshSelect() {
    for (int i = 0; i < CellCount; ++i)
        if (auto& cell = element_ExpeditionInstanceWinBuffArray[static_cast<std::size_t>(i)])
            ExComParts::Show(cell->recTrans_Select, i == m_curSelect);
}

// Grants the rewards once per showing. The steps after the grant are ordered: the report needs
// m_data and the callback must be taken out before Close, because OnClose clears both.
void UIExpeditionInstanceWin::ClaimReward(DOT_ClaimWay way) {
    if (m_claimed) return;
    std::vector<ItemIDNum> claimed;
    // Advert and diamond claims take the whole list; the free one takes only the selected entry,
    // or nothing when the list is empty.
    if (way != DOT_ClaimWay::Normal) claimed = m_rewards;
    else if (m_curSelect >= 0 && m_curSelect < static_cast<int>(m_rewards.size()))
        claimed.push_back(m_rewards[static_cast<std::size_t>(m_curSelect)]);
    m_claimed = true;
    // Disarmed at once: a tap during the close tween would charge again for nothing.
    if (exCom_GetAll) exCom_GetAll->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    // The fraction is cut off, not rounded: a buff of 1.8 adds 1 key.
    const int keyBonus = static_cast<int>(std::trunc(KeyBuff()));
    SDKHelper::ItemCounts added;
    ItemManager& items = ItemManager::Instance();
    for (const ItemIDNum& reward : claimed) {
        // Rewards mix two kinds of id, so the table that knows the id decides how it is granted.
        // Only KEY2 items get the bonus: 2 keys with a bonus of 1 are added and reported as 3.
        if (Lookup<ItemConfig>(reward.ID)) {
            const std::int64_t count = reward.Num + (reward.ID == ItemManager::KEY2 ? keyBonus : 0);
            added.emplace_back(reward.ID, count);
            items.AddItem(reward.ID, count);
        } else if (Lookup<BattleBuffConfig>(reward.ID)) {
            // Buffs raise the expedition's buff level by Num and are not put into the reported
            // item counts.
            ExpeditionInstanceManager::Instance().AddBuffLevel(reward.ID, reward.Num);
        }
    }
    // Sent even when nothing was granted; the level id is 0 when no level was found.
    SDKHelper::Instance().Dot(DotID::ExpeditionInstanceBattleSuccessReward, nullptr, &added,
                              {m_data ? m_data->id : 0, DOT_ClaimWayName(way)});
    // Moved into a local so that it outlives the close and runs last, when this screen has already
    // been told to close and the opener may show the next one.
    std::function<void()> callBack = std::exchange(m_callBack, nullptr);
    UIManager::Instance().Close(AssetsName());
    if (callBack) callBack();
}

void UIExpeditionInstanceWin::ClickSure() { ClaimReward(DOT_ClaimWay::Normal); }

// A failed or abandoned advert leaves the screen as it was, so the player can still choose another
// way.
void UIExpeditionInstanceWin::OnVideoEnd(bool isOk, const std::any&) {
    if (isOk) ClaimReward(DOT_ClaimWay::Video);
}

// Reports the diamonds spent before the reward record sent by ClaimReward. The deduction is not
// made here; this runs with the purchase's outcome.
void UIExpeditionInstanceWin::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success) return;
    SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().ExpeditionLevelSuccessGemCost,
                                                DotID::ExpeditionInstanceBattleSuccessReward});
    ClaimReward(DOT_ClaimWay::Diamond);
}
