/*
 * Offers up to three unlocked roles at random and hires the one the player takes, free from the
 * first two slots or for diamonds from the third. m_roleIds and m_attacks run in parallel, one
 * entry per offer, and m_recTransBtnsDic leads from a button's instance id to the offer's index in
 * both. Free and paid buttons alike find their offer through OfferOf and end in Claim, which
 * stores the hire, empties the three containers and closes. With nobody left to offer, a text and
 * the return button take the place of the offers.
 */
#include "screens/instances/expedition/UIExpeditionInstanceHR.h"

#include <cmath>
#include <cstdlib>

#include "config/ExpeditionInstanceStageConfig.h"
#include "config/ItemIds.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "platform/SDKHelper.h"
#include "screens/instances/expedition/ExpeditionTuning.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }

/// Offer j of n takes frame, button and ratio entry of this slot: with two offers the
/// second is the paid one in the third slot.
std::size_t SlotOf(std::size_t j, std::size_t n) { return n == 2 && j == 1 ? 2 : j; }
}  // namespace

int UIExpeditionInstanceHR::HiredAttack(int characterTotalAttack, float ratio) {
    // The cast comes before the division, so the fraction survives until ceil rounds it up: 2.1
    // becomes 3, and a positive result is never below 1. A total of 0 stays 0.
    const float attack = static_cast<float>(characterTotalAttack) / AttackShare * ratio;
    return static_cast<int>(std::ceil(attack));
}

void UIExpeditionInstanceHR::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    using ExComParts::ChildRect;
    recTrans_Layout = ChildRect(root, "Image_BG/_Layout");
    recTrans_Img_RankBG1 = ChildRect(root, "Image_BG/_Layout/_Img_RankBG1");
    recTrans_Img_RankBG2 = ChildRect(root, "Image_BG/_Layout/_Img_RankBG2");
    recTrans_Img_RankBG3 = ChildRect(root, "Image_BG/_Layout/_Img_RankBG3");
    recTrans_LayoutBtns = ChildRect(root, "Image_BG/_LayoutBtns");
    exObj_Get1 = ExComParts::Wrap<ExObjComBtn01>(root, "Image_BG/_LayoutBtns/ExObj_Get1");
    exObj_Get2 = ExComParts::Wrap<ExObjComBtn01>(root, "Image_BG/_LayoutBtns/ExObj_Get2");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Image_BG/_LayoutBtns/ExCom_DiamondBtn");
    text_LC_511082 = ExComParts::Child<engine::Text>(root, "Image_BG/LC_511082");
    button_Return = ExComParts::Child<engine::Button>(root, "Image_BG/Button_Return");
    if (!recTrans_Layout || !recTrans_Img_RankBG1 || !recTrans_Img_RankBG2 || !recTrans_Img_RankBG3 ||
        !recTrans_LayoutBtns || !exObj_Get1 || !exObj_Get2 || !exCom_DiamondBtn || !text_LC_511082 || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceHR::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener([this] { UIManager::Instance().Close(AssetsName()); });
    // Just the free buttons are wired here; the paid one gets its callback from SetExCom in
    // OnShow. The offer is looked up at the tap and not captured, because a button can carry
    // another offer, or none, at the next showing.
    for (ExObjComBtn01* get : {exObj_Get1.get(), exObj_Get2.get()})
        if (get && get->button_self)
            get->button_self->onClick().AddListener([this, get] { Claim(DOT_ClaimWay::Normal, OfferOf(get->recTrans)); });
}

// Gives -1 for a missing node or a button without an offer, which the range check in Claim turns
// into no action.
int UIExpeditionInstanceHR::OfferOf(const engine::Ref<engine::UiRect>& root) const {
    if (!root) return -1;
    auto it = m_recTransBtnsDic.find(root->GetInstanceID());
    return it == m_recTransBtnsDic.end() ? -1 : it->second;
}

void UIExpeditionInstanceHR::OnShow(const ShowArgs&) {
    ExpeditionInstanceManager& expedition = Expedition();
    std::vector<int> candidates;
    // Hired roles are kept under negative ids, so the id is negated for the test and those already
    // at the post station are left out.
    for (int id : expedition.UnlockedList())
        if (!expedition.hasPostStationRole(-std::abs(id))) candidates.push_back(id);
    m_roleIds.clear();
    // Drawing without putting back keeps a role from being offered twice. Four candidates give
    // three offers and leave one over; two candidates end the loop after two.
    while (!candidates.empty() && m_roleIds.size() < MaxOffers) {
        // The upper bound has to be exclusive, since an index equal to the size would lie past the
        // end.
        const int index = RandomHelper::RandomNumber(0, static_cast<int>(candidates.size()));
        m_roleIds.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    // Emptied before the early return below, so a showing without offers keeps nothing from the
    // one before.
    m_attacks.clear();
    m_recTransBtnsDic.clear();
    const CommonData& common = CommonData::Current();
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.ExpeditionPostStationGemCost,
            [this](bool ok, const std::any& arg) { OnPurchasedByDiamondCallBack(ok, arg); }, {}, true);

    const std::size_t n = m_roleIds.size();
    // The return button is shown only without offers; otherwise the hire buttons are the ones on
    // display.
    ExComParts::Show(recTrans_Layout, n > 0);
    ExComParts::Show(recTrans_LayoutBtns, n > 0);
    ExComParts::Show(text_LC_511082, n == 0);
    ExComParts::Show(button_Return, n == 0);
    if (n == 0) return;
    const std::array<engine::Ref<engine::UiRect>, MaxOffers> frames{recTrans_Img_RankBG1, recTrans_Img_RankBG2,
                                                                    recTrans_Img_RankBG3};
    const std::array<engine::Ref<engine::UiRect>, MaxOffers> buttons{
        exObj_Get1 ? exObj_Get1->recTrans : nullptr, exObj_Get2 ? exObj_Get2->recTrans : nullptr,
        exCom_DiamondBtn ? exCom_DiamondBtn->recTrans : nullptr};
    // The number of offers can differ between showings: after three offers, a showing with two
    // must not leave the middle slot visible.
    for (std::size_t i = 0; i < MaxOffers; ++i) {
        ExComParts::Show(frames[i], false);
        ExComParts::Show(buttons[i], false);
    }
    const ExpeditionInstanceStageConfig* stage = expedition.GetExpeditionInstanceStageConfig();
    if (!stage) Log::Error("UIExpeditionInstanceHR: no expedition stage row, the offers fight without attack", LogColor::red);
    // Without a stage row the attack of each offer comes to 0, yet the roles can still be hired.
    const int total = stage ? stage->CharacterTotalAttack : 0;
    CharacterManager& roles = CharacterManager::Instance();
    for (std::size_t j = 0; j < n; ++j) {
        // Three offers fill slots 0, 1 and 2, two fill 0 and 2, and a single one takes slot 0 and
        // is free.
        const std::size_t slot = SlotOf(j, n);
        const int id = m_roleIds[j];
        const int attack = HiredAttack(
            total, ExpeditionTuning::Entry(common.ExpeditionPostStationAttackAddRatio, slot, "ExpeditionPostStationAttackAddRatio"));
        // Added for each offer, whichever widgets are missing, so that index j means the same role
        // here and in m_roleIds.
        m_attacks.push_back(attack);
        ExComParts::Show(frames[slot], true);
        ExComParts::Show(buttons[slot], true);
        // The value is the offer's index, not its slot: with two offers the paid button stands in
        // slot 2 but leads to offer 1.
        if (buttons[slot]) m_recTransBtnsDic[buttons[slot]->GetInstanceID()] = static_cast<int>(j);
        engine::UiRect* frame = frames[slot].get();
        if (auto* icon = ExComParts::Child<engine::Image>(frame, "Img_IconRole"))
            icon->SetOverrideSprite(IconSprites::Get(roles.GetPlayerCharacterIconPath(std::abs(id), true)));
        // The power is counted with the attack computed above, the same value Claim later stores
        // with the hire.
        if (auto* power = ExComParts::Child<engine::Text>(frame, "Text_Power"))
            power->SetText(Formula::FormatNumber(expedition.CountPower(id, attack)));
        if (auto* heart = ExComParts::Child<engine::Text>(frame, "Text_Heart"))
            heart->SetText(std::to_string(common.ExpeditionRolePhysicalMax));
    }
}

void UIExpeditionInstanceHR::OnClose() {
    m_roleIds.clear();
    m_attacks.clear();
    m_recTransBtnsDic.clear();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}

void UIExpeditionInstanceHR::Claim(DOT_ClaimWay way, int index) {
    // Besides -1 from OfferOf this stops a second tap, because the first hire has emptied both
    // vectors.
    if (index < 0 || index >= static_cast<int>(m_roleIds.size()) || index >= static_cast<int>(m_attacks.size())) return;
    const auto i = static_cast<std::size_t>(index);
    SDKHelper::Instance().Dot(DotID::ExpeditionPostStation, {DOT_ClaimWayName(way)});
    // Has to come before the clearing below, which removes the id and the attack it reads. The
    // negative id marks the role as hired, whatever sign the offer had.
    Expedition().AddPostStationRole(-std::abs(m_roleIds[i]), m_attacks[i]);
    // One hire per showing: the offers and the paid button go before the close tween.
    m_roleIds.clear();
    m_attacks.clear();
    m_recTransBtnsDic.clear();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    UIManager::Instance().Close(AssetsName());
}

void UIExpeditionInstanceHR::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success) return;
    SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().ExpeditionPostStationGemCost,
                                                DotID::ExpeditionPostStation});
    // The paid button's offer is looked up only now, while the map is still filled; Claim empties
    // it.
    Claim(DOT_ClaimWay::Diamond, exCom_DiamondBtn ? OfferOf(exCom_DiamondBtn->recTrans) : -1);
}
