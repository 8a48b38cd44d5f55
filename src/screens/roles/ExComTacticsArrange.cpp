/*
 * Runs the arrangement panel from binding to closing. The constructor finds the controls, OnInite
 * hooks the lasting listeners, and SetExCom picks the tab, reads the bonds, sorts the roles and
 * fills the list. The tab toggles are heard only between SetExCom and CloseExCom, so setting them
 * from code triggers nothing. Sorting reorders the role manager's own list, and the bonds are kept
 * as a snapshot that the slot taps index into.
 */
#include "screens/roles/ExComTacticsArrange.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/items/IconSprites.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/roles/ElementRoleArrange.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIManager.h"

ExComTacticsArrange::ExComTacticsArrange(engine::UiRect* root) : recTrans(root) {
    const std::string table = "Top/ToogleGroup_Table/";
    toggle_RoleArrange = ExComParts::Child<engine::Toggle>(root, table + "Toggle_RoleArrange");
    toggle_TrapArrange = ExComParts::Child<engine::Toggle>(root, table + "Toggle_TrapArrange");
    // Sharing a group makes the two tabs exclusive: turning one on turns the other off.
    if (auto* group = ExComParts::Child<engine::ToggleGroup>(root, "Top/ToogleGroup_Table"))
        for (engine::Toggle* t : {toggle_RoleArrange.get(), toggle_TrapArrange.get()})
            if (t) t->SetGroup(group);
    button_Return = ExComParts::Child<engine::Button>(root, "Top/Button_Return");
    recTrans_RoleArrange = ExComParts::ChildRect(root, "_RoleArrange");
    toggle_Sort = ExComParts::Child<engine::Toggle>(root, "_RoleArrange/Toggle_Sort");
    loop_List = ExComParts::Child<RondixVerticalRect>(root, "_RoleArrange/Rondix Vertical Rect_List");
    const std::string friends = "_RoleArrange/FriendInfo/";
    button_FriendInfo = ExComParts::Child<engine::Button>(root, friends + "Button_FriendInfo");
    exCom_FriendBuffInfo = ExComParts::Wrap<ExComFriendBuffInfo>(root, friends + "ExCom_FriendBuffInfo");
    for (int j = 0; j < BondSlotCount; ++j) {
        BondSlot& slot = bondSlots[static_cast<std::size_t>(j)];
        slot.rect = ExComParts::ChildRect(root, friends + "_Button_FriendBuff (" + std::to_string(j) + ")");
        // The button sits on the slot object itself, while the icon and label are its children.
        if (slot.rect) slot.button = slot.rect->gameObject()->GetComponent<engine::Button>();
        slot.icon = ExComParts::Child<engine::Image>(slot.rect.get(), "Image_FriendBuffIcon");
        slot.label = ExComParts::ChildRect(slot.rect.get(), "LC_500095");
    }
}

ExComTacticsArrange::~ExComTacticsArrange() {
    ListenTabs(false);
    if (button_Return) button_Return->onClick().RemoveListener(this, &ExComTacticsArrange::OnClickReturn);
    if (button_FriendInfo) button_FriendInfo->onClick().RemoveListener(this, &ExComTacticsArrange::OnClickFriendInfo);
    if (toggle_Sort) toggle_Sort->onValueChanged().RemoveListener(this, &ExComTacticsArrange::OnSortToggle);
    // The slot listeners are lambdas, so they can be removed only by the key that AddListener
    // returned. A slot without a button never got a key.
    for (std::size_t j = 0; j < slotKeys_.size(); ++j)
        if (slotKeys_[j] && bondSlots[j].button) bondSlots[j].button->onClick().RemoveListener(*slotKeys_[j]);
}

std::unique_ptr<ExComTacticsArrange> ExComTacticsArrange::CreateInstance() {
    auto panel = ExComParts::Create<ExComTacticsArrange>();
    if (panel) panel->OnInite();
    return panel;
}

void ExComTacticsArrange::OnInite() {
    if (button_Return) button_Return->onClick().AddListener(this, &ExComTacticsArrange::OnClickReturn);
    if (button_FriendInfo) button_FriendInfo->onClick().AddListener(this, &ExComTacticsArrange::OnClickFriendInfo);
    // Each lambda captures its own slot number and the panel, which is why the destructor must
    // remove it.
    for (int j = 0; j < BondSlotCount; ++j)
        if (const auto& button = bondSlots[static_cast<std::size_t>(j)].button)
            slotKeys_[static_cast<std::size_t>(j)] = button->onClick().AddListener([this, j] { OnClickFriendBuff(j); });
    // Must be set before the first RefillCells, as cells get their script from here. The lambda
    // captures nothing, so it may stay behind when the panel is gone.
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementRoleArrange>(); };
    if (toggle_Sort) toggle_Sort->onValueChanged().AddListener(this, &ExComTacticsArrange::OnSortToggle);
    // The tabs are not heard yet, so these two calls only set the starting look. The sort toggle
    // is already heard, and a change there sorts at once.
    if (toggle_RoleArrange) toggle_RoleArrange->SetIsOn(true);
    if (toggle_TrapArrange) toggle_TrapArrange->SetIsOn(false);
    if (toggle_Sort) toggle_Sort->SetIsOn(true);
}

void ExComTacticsArrange::SetExCom(int tab, std::function<void()> callback) {
    _callBack = std::move(callback);
    // Silences the tabs while they are set below, so no handler runs halfway through; the page is
    // shown or hidden directly afterwards.
    ListenTabs(false);
    if (tab == TrapTab) {
        if (toggle_RoleArrange) toggle_RoleArrange->SetIsOn(false);
        if (toggle_TrapArrange) toggle_TrapArrange->SetIsOn(true);
    } else {
        if (toggle_TrapArrange) toggle_TrapArrange->SetIsOn(false);
        // A tab value that is neither constant ends up here with both toggles off and the role
        // page hidden.
        if (toggle_RoleArrange) toggle_RoleArrange->SetIsOn(tab == RoleTab);
    }
    ListenTabs(true);
    ExComParts::Show(recTrans_RoleArrange, tab == RoleTab);
    if (tab != RoleTab) return;
    FillBondSlots();
    // Comes before the count is read, because sorting drops null entries and may shorten the list.
    SortRoleList();
    if (!loop_List) return;
    // Old cells are cleared before the count changes, then the list is filled again from row 0.
    loop_List->ClearCells();
    loop_List->totalCount = static_cast<int>(CharacterManager::Instance().GetRoleInfoList().size());
    loop_List->RefillCells(0);
}

void ExComTacticsArrange::CloseExCom() {
    ListenTabs(false);
    if (loop_List) {
        loop_List->ClearCells();
        loop_List->totalCount = 0;
    }
    // Taken first: an action that closes again finds nothing left to run.
    std::function<void()> action = std::move(_callBack);
    _callBack = nullptr;
    _PosIndex = -1;
    // Runs last, from a local, when the list is empty and the position is reset. The owner's
    // action therefore sees a closed panel and may open it again with a new callback.
    if (action) action();
}

void ExComTacticsArrange::RefreshList() {
    if (loop_List) loop_List->RefreshCells();
}

void ExComTacticsArrange::SortRoleList() {
    CharacterManager& roles = CharacterManager::Instance();
    std::vector<RoleInfo*>& list = roles.GetRoleInfoList();
    // Without a sort toggle the list is sorted by quality.
    const bool byQuality = !toggle_Sort || toggle_Sort->isOn();
    // Each key read once: a role's power is a sum over its equipment and buffs.
    std::vector<std::tuple<std::int64_t, int, RoleInfo*>> keyed;
    keyed.reserve(list.size());
    for (RoleInfo* info : list) {
        if (!info) continue;
        std::int64_t key = 0;
        if (byQuality) {
            const PlayerCharacterConfig* config = roles.GetRoleConfig(info->roleId, -1);
            // A role without a config row gets 0 and falls behind those of a positive quality.
            key = config ? config->Quality : 0;
        } else {
            key = roles.CountPower(info->roleId);
        }
        // The key is negated so that an ascending sort puts the highest first: qualities 4 and 1
        // become -4 and -1. The role id stays positive, so equal keys go by lower id.
        keyed.emplace_back(-key, info->roleId, info);
    }
    // Compares key and id only, which keeps the pointers in the tuple out of the order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    // The entries are plain pointers, so clearing the list destroys no role. Whoever else reads
    // the manager's list sees the new order.
    list.clear();
    for (const auto& k : keyed) list.push_back(std::get<2>(k));
}

void ExComTacticsArrange::OnClickFriendBuff(int slot) {
    // A slot past the number of effective bonds has nothing to show and is ignored.
    if (slot < 0 || slot >= static_cast<int>(friendEffectiveDic.size()) || !exCom_FriendBuffInfo) return;
    // Slot n stands for the n-th entry of the map in ascending bond id, the same order in which
    // FillBondSlots walked it. The two must stay in step.
    const auto bond = std::next(friendEffectiveDic.begin(), slot);
    exCom_FriendBuffInfo->ShowUnder(bondSlots[static_cast<std::size_t>(slot)].rect.get(), bond->first, bond->second);
}

void ExComTacticsArrange::OnClickFriendInfo() {
    UIManager::Instance().ShowOrLog(FriendInfoPath, "ExComTacticsArrange");
}

void ExComTacticsArrange::OnRoleToggle(bool on) { ExComParts::Show(recTrans_RoleArrange, on); }

void ExComTacticsArrange::OnSortToggle(bool) {
    // The sort has to come first, since the refreshed cells draw from the reordered list.
    SortRoleList();
    RefreshList();
}

void ExComTacticsArrange::ListenTabs(bool on) {
    // Repeated calls with the same state do nothing, so opening twice never hooks a handler twice
    // and the destructor may call this after a close.
    if (on == tabsHeard_) return;
    tabsHeard_ = on;
    if (on) {
        if (toggle_RoleArrange) toggle_RoleArrange->onValueChanged().AddListener(this, &ExComTacticsArrange::OnRoleToggle);
        if (toggle_TrapArrange) toggle_TrapArrange->onValueChanged().AddListener(this, &ExComTacticsArrange::OnTrapToggle);
    } else {
        if (toggle_RoleArrange)
            toggle_RoleArrange->onValueChanged().RemoveListener(this, &ExComTacticsArrange::OnRoleToggle);
        if (toggle_TrapArrange)
            toggle_TrapArrange->onValueChanged().RemoveListener(this, &ExComTacticsArrange::OnTrapToggle);
    }
}

void ExComTacticsArrange::FillBondSlots() {
    // Taken afresh on each opening of the role tab; taps use this copy until then, even if the
    // effective bonds change. With more than three bonds, those with the lowest ids are shown.
    friendEffectiveDic = FriendManager::Instance().EffectiveFriendBuffDic();
    const int effective = static_cast<int>(friendEffectiveDic.size());
    auto bond = friendEffectiveDic.begin();
    for (int j = 0; j < BondSlotCount; ++j) {
        BondSlot& slot = bondSlots[static_cast<std::size_t>(j)];
        const bool shown = j < effective;
        if (slot.button) slot.button->SetInteractable(shown);
        ExComParts::Show(slot.icon, shown);
        ExComParts::Show(slot.label, shown);
        if (!shown) continue;
        const FriendConfig* row = FriendConfig::GetConfigByID(bond->first);
        const BattleBuffConfig* buff = row ? BattleBuffConfig::GetConfigByID(row->BuffID) : nullptr;
        // A missing config row clears the sprite but leaves the slot shown and tappable.
        if (slot.icon) slot.icon->SetSprite(buff ? IconSprites::Get(buff->Icon) : nullptr);
        ++bond;
    }
}
