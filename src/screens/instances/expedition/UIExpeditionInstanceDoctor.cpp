/*
 * Heals tired expedition roles one payment at a time, picked from a list. The list is asked anew
 * from ExpeditionInstanceManager at each refresh and claim; the screen itself keeps only
 * m_curSelect, a row index and not a role id. Tapping a row moves the index and redraws, while the
 * advert and diamond callbacks both end in ClaimReward, which heals the selected row and then
 * closes or goes back to row 0. As a heal can shorten the list, the index is checked against its
 * size before it picks a role.
 */
#include "screens/instances/expedition/UIExpeditionInstanceDoctor.h"

#include <vector>

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/instances/expedition/ExpeditionTuning.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }
/// The doctor's healing: entry 0 by advert, entry 1 by diamonds.
int Heal(std::size_t option) {
    // A list with only one entry gives 0 for the diamond option, which then shows and heals 0.
    return ExpeditionTuning::Entry(CommonData::Current().ExpeditionDoctorPhysicalRecovery, option,
                                   "ExpeditionDoctorPhysicalRecovery");
}
}  // namespace

void UIExpeditionInstanceDoctor::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    loop_RoleList = ExComParts::Child<RondixVerticalRect>(root, "Image_BG/Image_RoleBG/RoleList");
    exCom_GetAds = ExComParts::Wrap<ExComVideoBtn01>(root, "Image_BG/ExCom_GetAds");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Image_BG/ExCom_DiamondBtn");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    bool frames = true;
    for (int i = 0; i < OptionCount; ++i) {
        engine::UiRect* frame = ExComParts::ChildRect(root, "Image_BG/_Img_BGFrame (" + std::to_string(i) + ")");
        recTrans_Img_BGFrameArray[static_cast<std::size_t>(i)] = frame;
        text_NumArray[static_cast<std::size_t>(i)] = ExComParts::Child<engine::Text>(frame, "Img_HeartIcon/Text_Num");
        // One missing frame keeps this false for the remaining turns, so a single check after the
        // loop covers both options.
        frames = frames && frame;
    }
    if (!loop_RoleList || !exCom_GetAds || !exCom_DiamondBtn || !button_Return || !frames)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceDoctor::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIExpeditionInstanceDoctor::OnClickExit);
    // The list builds its rows through this factory, so it has to be in place before OnShow first
    // refills the list.
    if (loop_RoleList && loop_RoleList->templateSource)
        loop_RoleList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementExpeditionInstanceDoctorRole>();
            cell->onRefresh = [this](int row, ElementExpeditionInstanceDoctorRole& c) { OnRefreshRole(row, c); };
            return cell;
        };
}

void UIExpeditionInstanceDoctor::OnShow(const ShowArgs&) {
    // Reset before the refill, because OnRefreshRole compares each row with it to show the select
    // mark.
    m_curSelect = 0;
    RefreshRoles();
    const CommonData& common = CommonData::Current();
    for (int i = 0; i < OptionCount; ++i)
        if (engine::Text* text = text_NumArray[static_cast<std::size_t>(i)].get())
            text->SetText(std::to_string(Heal(static_cast<std::size_t>(i))));
    if (exCom_GetAds)
        exCom_GetAds->SetExCom(AD_Placement::LookVideoExpeditionDoctor,
                               [this](bool ok, const std::any& extra) { OnVideoEnd(ok, extra); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.ExpeditionDoctorGemCost, [this](bool ok, const std::any& arg) { OnPurchasedByDiamondCallBack(ok, arg); },
            {}, true);
}

void UIExpeditionInstanceDoctor::OnClose() {
    m_curSelect = 0;
    if (exCom_GetAds) exCom_GetAds->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}

void UIExpeditionInstanceDoctor::RefreshRoles() {
    if (!loop_RoleList) return;
    loop_RoleList->ClearCells();
    // The count has to be the current one before RefillCells runs, as a heal may have taken a role
    // off the list.
    loop_RoleList->totalCount = static_cast<int>(Expedition().DoctorPhysicalNotEnouchRoleList().size());
    loop_RoleList->RefillCells(0);
}

void UIExpeditionInstanceDoctor::OnRefreshRole(int index, ElementExpeditionInstanceDoctorRole& cell) {
    const std::vector<int> list = Expedition().DoctorPhysicalNotEnouchRoleList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    cell.role.Fill(list[static_cast<std::size_t>(index)]);
    ExComParts::Show(cell.recTrans_Select, index == m_curSelect);
    if (!cell.button_self) return;
    // A cell is refreshed many times with the same button. Without the removal, one tap would also
    // run the listeners of earlier refreshes and select the rows they captured.
    cell.button_self->onClick().RemoveAllListeners();
    cell.button_self->onClick().AddListener([this, index] {
        if (index == m_curSelect) return;
        m_curSelect = index;
        // Two marks change, the old row's and the new one's, so the whole list is redrawn.
        RefreshRoles();
    });
}

void UIExpeditionInstanceDoctor::ClaimReward(DOT_ClaimWay way) {
    ExpeditionInstanceManager& expedition = Expedition();
    const std::vector<int> list = expedition.DoctorPhysicalNotEnouchRoleList();
    // An empty list has size 0, so even row 0 fails here, before anything is reported or healed.
    if (m_curSelect < 0 || m_curSelect >= static_cast<int>(list.size())) return;
    SDKHelper::Instance().Dot(DotID::ExpeditionDoctor, {DOT_ClaimWayName(way)});
    // Video takes entry 0 and any other way entry 1. With amounts of 10 and 20, a role at 5 goes
    // to 15 by advert and to 25 by diamonds.
    expedition.AddRolePhysical(list[static_cast<std::size_t>(m_curSelect)], Heal(way == DOT_ClaimWay::Video ? 0 : 1));
    // Asked again because the heal may have lifted the role over the threshold. A role that is
    // still below it stays listed and can be healed once more.
    if (expedition.DoctorPhysicalNotEnouchRoleList().empty()) {
        UIManager::Instance().Close(AssetsName());
        return;
    }
    // The old index may now name another role or none: if row 2 of three is healed off the list,
    // only rows 0 and 1 remain.
    m_curSelect = 0;
    RefreshRoles();
}

void UIExpeditionInstanceDoctor::OnVideoEnd(bool isOk, const std::any&) {
    if (isOk) ClaimReward(DOT_ClaimWay::Video);
}

void UIExpeditionInstanceDoctor::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success) return;
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemIds::Diamond, CommonData::Current().ExpeditionDoctorGemCost, DotID::ExpeditionDoctor});
    ClaimReward(DOT_ClaimWay::Diamond);
}

void UIExpeditionInstanceDoctor::OnClickExit() { UIManager::Instance().Close(AssetsName()); }
