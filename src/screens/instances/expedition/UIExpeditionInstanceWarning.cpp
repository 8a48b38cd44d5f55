/*
 * Lists the roles short of stamina and passes the player's choice back to the opener through a
 * callback. OnShow copies both arguments into members, decides whether fighting is still possible
 * and fills the list, whose cells read m_roleIds through OnRefreshRole. Both buttons end in
 * Answer, which uses up the callback and closes.
 */
#include "screens/instances/expedition/UIExpeditionInstanceWarning.h"

#include <any>
#include <utility>

#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIExpeditionInstanceWarning::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    text_LC_511078 = ExComParts::Child<engine::Text>(root, "Image_BG/LC_511078");
    text_LC_511079 = ExComParts::Child<engine::Text>(root, "Image_BG/LC_511079");
    loop_RoleList = ExComParts::Child<RondixVerticalRect>(root, "Image_BG/RoleList");
    exObj_Get = ExComParts::Wrap<ExObjComBtn01>(root, "Image_BG/BtnLayout/ExObj_Get");
    button_Start = ExComParts::Child<engine::Button>(root, "Image_BG/BtnLayout/Button_Start");
    if (!text_LC_511078 || !text_LC_511079 || !loop_RoleList || !exObj_Get || !button_Start)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceWarning::OnAwake() {
    if (button_Start) button_Start->onClick().AddListener([this] { Answer(true); });
    if (exObj_Get && exObj_Get->button_self) exObj_Get->button_self->onClick().AddListener([this] { Answer(false); });
    // The list calls this factory when it needs a cell; each cell refreshes through this screen,
    // so the rows follow the current m_roleIds.
    if (loop_RoleList && loop_RoleList->templateSource)
        loop_RoleList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementExpeditionInstanceDoctorRole>();
            cell->onRefresh = [this](int row, ElementExpeditionInstanceDoctorRole& c) { OnRefreshRole(row, c); };
            return cell;
        };
}

void UIExpeditionInstanceWarning::OnShow(const ShowArgs& args) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a missing or
    // mistyped argument leaves an empty list or no callback.
    const auto* ids = args.size() > 0 ? std::any_cast<std::vector<int>>(&args[0]) : nullptr;
    const auto* answer = args.size() > 1 ? std::any_cast<std::function<void(bool)>>(&args[1]) : nullptr;
    m_roleIds = ids ? *ids : std::vector<int>{};
    m_callBack = answer ? *answer : nullptr;
    // Only the counts are compared: 2 short roles of 3 seated leave one able to fight, while 3 of
    // 3 hide the start button and swap the message.
    const std::size_t seated = ExpeditionInstanceManager::Instance().Data().BattleRoleDic.size();
    const bool canFight = m_roleIds.size() < seated;
    ExComParts::Show(button_Start, canFight);
    ExComParts::Show(text_LC_511078, canFight);
    ExComParts::Show(text_LC_511079, !canFight);
    if (!loop_RoleList) return;
    // The count must be set before RefillCells, which builds the rows from the first index.
    loop_RoleList->ClearCells();
    loop_RoleList->totalCount = static_cast<int>(m_roleIds.size());
    loop_RoleList->RefillCells(0);
}

void UIExpeditionInstanceWarning::OnClose() {
    // Releases whatever the callback captured; a showing closed without a button press sends no
    // answer.
    m_callBack = nullptr;
    m_roleIds.clear();
}

void UIExpeditionInstanceWarning::OnRefreshRole(int index, ElementExpeditionInstanceDoctorRole& cell) {
    if (index < 0 || index >= static_cast<int>(m_roleIds.size())) return;
    cell.role.Fill(m_roleIds[static_cast<std::size_t>(index)]);
    ExComParts::Show(cell.recTrans_Select, false);
    // Rows here are for reading only, so the selection mark is hidden and taps are disconnected.
    if (cell.button_self) cell.button_self->onClick().RemoveAllListeners();
}

void UIExpeditionInstanceWarning::Answer(bool go) {
    // Dropped before the call: the map hears one answer, whatever is tapped during the close.
    std::function<void(bool)> answer = std::exchange(m_callBack, nullptr);
    if (answer) answer(go);
    UIManager::Instance().Close(AssetsName());
}
