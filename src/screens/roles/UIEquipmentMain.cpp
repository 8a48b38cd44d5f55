/*
 * Runs the equipment screen of one role: base info, rune slots, unlockable entries, and a rune bag
 * with one foldable section per rune type. FindMember binds the prefab, OnAwake hooks the fixed
 * buttons, and OnShow takes the role id, resets the selection and draws everything. The selected
 * slot, rune type and rune, with -1 for none, steer the screen: handlers change them first and
 * redraw after. OpenBag rebuilds runeByTypes, one list shared by all sections, so the handlers
 * fold the old section when they move to another type. RefreshBaseSlots must run before slots are
 * clicked or redrawn, as it fills slotUnlocked.
 */
#include "screens/roles/UIEquipmentMain.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

#include "config/CharacterEquipmentConfig.h"
#include "config/FuncOpenConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "screens/roles/ElementRune_Rank.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIMessageBox.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

// Ordered by rune type: index t - 1 belongs to type t, since RefreshBaseChangableInfo writes that
// type's share there. FindMember indexes this up to RuneTypeCount, so the two lengths must agree.
constexpr const char* RuneAddNames[] = {"Text_RuneAttackAdd", "Text_RuneAttackSpeedAdd",
                                        "Text_RuneCriticalPossibilityAdd", "Text_RuneCriticalHitAdd"};

// Builds the numbered child names of the prefab: "_Slot" and 3 give "_Slot (3)".
std::string Numbered(const char* base, int n) { return std::string(base) + " (" + std::to_string(n) + ")"; }

// Null for an id below 1 and for an id without a row, so callers handle an unset selection of -1
// and an unknown rune with the same check.
const RuneConfig* Rune(int id) {
    RuneConfig* const* row = id > 0 ? RuneConfig::ConfigDic().TryGet(id) : nullptr;
    return row ? *row : nullptr;
}

/// "+" and a fraction as a percentage with two decimals.
std::string Percent(double ratio) { return "+" + fmt::format("{:.2f}", ratio * 100) + "%"; }

/// The rune's share of its own type's attribute.
double OwnRatio(const RuneConfig& rune, int type) {
    // Types count from 1 and the list from 0. Type 0 would wrap to a huge index, which the type >=
    // 1 test stops before the list is read; a type past the end of a short list gives 0.
    const auto i = static_cast<std::size_t>(type - 1);
    return type >= 1 && i < rune.AddAttrRatio.size() ? rune.AddAttrRatio[i] : 0.0;
}

// The type names have consecutive language ids, so type 2 reads the text at the base plus 2.
std::string TypeText(int type) { return Formula::GetLanguage(UIEquipmentMain::RuneTypeTextBase + type); }

void SetItemIcon(engine::Image* image, int itemId) {
    if (image) image->SetSprite(ItemManager::Instance().GetItemIconSpirte(itemId));
}

// Counts by item id, not rune id, so callers pass the rune's ItemID.
std::int64_t Owned(int itemId) { return ItemManager::Instance().Item().Item(itemId); }

}  // namespace

// The need is stored on the row of the rank being made, not on the rune's own. If a rune's next
// rank has a need of 3, this returns 3; with no next rank it returns 0, which OpenRuneBtns prints
// as a dash.
int UIEquipmentMain::MergeNeed(int rune) {
    const RuneConfig* next = RuneConfig::EvolvesInto(rune);
    return next ? next->EvolutionRuneNeed : 0;
}

// Looked up anew on each call instead of being kept, and may be null, which is why OpenBag tests
// it before reading the slots.
NuvoFramework::Persistent::RoleInfo* UIEquipmentMain::Role() const {
    return CharacterManager::Instance().GetRoleInfo(roleID);
}

// Null for anything outside 1 to RuneTypeCount. That includes the -1 of no selected type, so
// OpenBag and OnClickRune can pass the selection on unchecked.
UIEquipmentMain::Section* UIEquipmentMain::SectionOf(int type) {
    return type >= 1 && type <= RuneTypeCount ? &sections[static_cast<std::size_t>(type - 1)] : nullptr;
}

void UIEquipmentMain::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    engine::UiRect* base = ChildRect(root, "Img_BG/_BaseInfo");
    text_Name = Child<engine::Text>(base, "Text_Name");
    image_Icon = Child<engine::Image>(base, "Image_Icon");
    text_TypeName = Child<engine::Text>(base, "Text_TypeName");
    text_Level = Child<engine::Text>(base, "Text_Level");
    text_AttackAdd = Child<engine::Text>(base, "Text_AttackAdd");
    for (int t = 0; t < RuneTypeCount; ++t)
        text_RuneAdd[static_cast<std::size_t>(t)] = Child<engine::Text>(base, std::string("_RuneAdd/") + RuneAddNames[t]);
    for (int i = 0; i < SlotCount; ++i) {
        // The number in the child's name is the slot index used throughout: for the unlock check,
        // the fitted rune and the slot's unlock level.
        engine::UiRect* s = ChildRect(root, "Img_BG/Slots/" + Numbered("_Slot", i));
        Slot& slot = slots[static_cast<std::size_t>(i)];
        slot.button = Child<engine::Button>(s, "Button");
        slot.select = ChildRect(s, "_Select");
        slot.unlocked = ChildRect(s, "_Unlock");
        slot.add = ChildRect(s, "_Unlock/_Add");
        slot.runeIcon = Child<engine::Image>(s, "_Unlock/Image_Rune");
        slot.runeLevel = Child<engine::Text>(s, "_Unlock/Image_Rune/Text_Level");
        slot.locked = ChildRect(s, "_Lock");
        slot.tipAnchor = ChildRect(s, "_TipAnchor");
    }
    recTrans_Entries = ChildRect(root, "Img_BG/_Entries");
    for (int i = 0; i < EntryCount; ++i) {
        engine::UiRect* e = ChildRect(recTrans_Entries.get(), Numbered("_Entry", i));
        Entry& entry = entries[static_cast<std::size_t>(i)];
        entry.active = ChildRect(e, "_Active");
        entry.inactive = ChildRect(e, "_Inactive");
        entry.condition = Child<engine::Text>(e, "_Inactive/Text_Condition");
        entry.desc = Child<engine::Text>(e, "Text_Desc");
    }
    recTrans_RuneBag = ChildRect(root, "Img_BG/_RuneBag");
    for (int t = 0; t < RuneTypeCount; ++t) {
        // The prefab numbers the sections from 0 while rune types start at 1, so "_RuneAttribute
        // (0)" is the section of type 1.
        engine::UiRect* s = ChildRect(recTrans_RuneBag.get(), "Viewport/RuneBag/" + Numbered("_RuneAttribute", t));
        Section& sec = sections[static_cast<std::size_t>(t)];
        sec.header = Child<engine::Button>(s, "Button_Header");
        sec.headerIcon = Child<engine::Image>(s, "Button_Header/Image_Icon");
        sec.headerName = Child<engine::Text>(s, "Button_Header/Text_Name");
        sec.headerDesc = Child<engine::Text>(s, "Button_Header/Text_Desc");
        sec.arrow = ChildRect(s, "Button_Header/Image_Arrow");
        sec.inSlot = ChildRect(s, "_InSlot");
        sec.inSlotIcon = Child<engine::Image>(s, "_InSlot/Image_Icon");
        sec.inSlotLevel = Child<engine::Text>(s, "_InSlot/Text_Level");
        sec.inSlotDesc1 = Child<engine::Text>(s, "_InSlot/Text_Desc1");
        sec.inSlotDesc2 = Child<engine::Text>(s, "_InSlot/Text_Desc2");
        sec.remove = Child<engine::Button>(s, "_InSlot/Button_Remove");
        sec.list = Child<RondixVerticalRect>(s, "RuneList");
        sec.noRune = ChildRect(s, "_NoRune");
        sec.noRuneLocked = ChildRect(s, "_NoRune/_Locked");
        sec.noRuneCondition = Child<engine::Text>(s, "_NoRune/_Locked/Text_Condition");
        sec.toStages = Child<engine::Button>(s, "_NoRune/_Locked/Button_Go");
        sec.noRuneUnlocked = ChildRect(s, "_NoRune/_Unlocked");
        sec.toExpedition = Child<engine::Button>(s, "_NoRune/_Unlocked/Button_Go");
    }
    recTrans_LockTip = ChildRect(root, "Img_BG/_LockTip");
    text_LockTip = Child<engine::Text>(recTrans_LockTip.get(), "Text_Tip");
    button_LockTipClose = Child<engine::Button>(recTrans_LockTip.get(), "Button_Close");
    button_Install = Child<engine::Button>(root, "Img_BG/Button_Install");
    button_Merge = Child<engine::Button>(root, "Img_BG/Button_Merge");
    text_Merge = Child<engine::Text>(root, "Img_BG/Button_Merge/Text_Merge");
    toggle_AutoAll = Child<engine::Toggle>(root, "Img_BG/Button_Merge/toggle_AutoAll");
    button_Return = Child<engine::Button>(root, "Img_BG/Button_Return");
    button_Back = Child<engine::Button>(root, "Img_BG/Button_Back");
}

// Hooks only the buttons whose action stays the same for the screen's life. Slot, header and rune
// cell buttons get their listeners in the refresh methods, which clear the old ones first.
void UIEquipmentMain::OnAwake() {
    for (int t = 1; t <= RuneTypeCount; ++t) {
        Section& sec = *SectionOf(t);
        if (sec.remove) sec.remove->onClick().AddListener([this, t] { OnClickRemove(t); });
        if (sec.toStages) sec.toStages->onClick().AddListener(this, &UIEquipmentMain::OnClickToStages);
        if (sec.toExpedition) sec.toExpedition->onClick().AddListener(this, &UIEquipmentMain::OnClickToExpedition);
        // Each list makes its cells through this factory, and a cell's refresh comes back to
        // FillRune with its row number. The sections share that one method, which finds the type
        // through m_curSelectedRuneType.
        if (sec.list && sec.list->templateSource)
            sec.list->templateSource->ExecuteTypeScript = [this] {
                auto cell = std::make_shared<ElementRune_Rank>();
                cell->OnRefresh = [this](int row, BaseScrollElement* c) { FillRune(row, c); };
                return cell;
            };
    }
    if (button_LockTipClose) button_LockTipClose->onClick().AddListener([this] { ShowSlotLockTip(false, -1); });
    if (button_Install) button_Install->onClick().AddListener(this, &UIEquipmentMain::OnClickInstall);
    if (button_Merge) button_Merge->onClick().AddListener(this, &UIEquipmentMain::OnClickMerge);
    if (button_Return) button_Return->onClick().AddListener(this, &UIEquipmentMain::OnClickReturn);
    if (button_Back) button_Back->onClick().AddListener(this, &UIEquipmentMain::OnClickBack);
}

void UIEquipmentMain::OnShow(const ShowArgs& args) {
    const int* role = RequiredShowArg<int>(args, 0, "UIEquipmentMain", "a role id");
    roleID = role ? *role : 0;
    // Without a role id nothing is drawn; roleID 0 and a null config keep the previous role's data
    // from being used.
    if (!role) {
        m_config = nullptr;
        return;
    }
    m_config = CharacterManager::Instance().GetCharacterEquipmentConfig(roleID);
    ExComParts::Show(recTrans_Entries, true);
    ExComParts::Show(recTrans_RuneBag, false);
    ExComParts::Show(button_Return, true);
    ExComParts::Show(button_Back, false);
    // Reset ahead of the refreshes below, since they read these fields to place the selection mark
    // and to decide what the bag shows.
    m_curSelectedSlotIdx = m_curSelectedRuneType = m_curSelectedRune = -1;
    RefreshBaseInfo();
    RefreshBaseSlots();
    RefreshEntries();
    RefreshBaseRuneBag();
    ShowSlotLockTip(false, -1);
}

// Draws what is fixed for the role's equipment, then the values that runes can change. Those are
// drawn even when there is no config.
void UIEquipmentMain::RefreshBaseInfo() {
    if (m_config) {
        if (text_Name) text_Name->SetText(Formula::GetLanguage(m_config->Name));
        if (text_TypeName) text_TypeName->SetText(Formula::GetLanguage(m_config->TypeName));
        RoleScreenParts::SetIcon(image_Icon.get(), m_config->Icon);
    }
    RefreshBaseChangableInfo();
}

// The part of the base info that installing or removing a rune can alter, kept separate so those
// handlers can redraw it alone.
void UIEquipmentMain::RefreshBaseChangableInfo() {
    CharacterManager& roles = CharacterManager::Instance();
    const auto* role = Role();
    if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, roles.GetCharacterEquipmentLevel(role)));
    if (text_AttackAdd)
        text_AttackAdd->SetText("+" + Formula::FormatNumber(static_cast<double>(roles.GetCharacterEquipmentAddAttack(role))));
    // The shares are fractions: 0.125 is shown as "+12.50%".
    for (int t = 1; t <= RuneTypeCount; ++t)
        if (auto& text = text_RuneAdd[static_cast<std::size_t>(t - 1)])
            text->SetText(Percent(roles.GetRuneAddedPerByType(role, t)));
}

void UIEquipmentMain::RefreshBaseSlots() {
    const auto* role = Role();
    for (int i = 0; i < SlotCount; ++i) {
        Slot& slot = slots[static_cast<std::size_t>(i)];
        const bool unlocked = CharacterManager::Instance().IsCharacterEquipmentSlotUnlock(role, i);
        // Kept for OnClickSlot and RefreshChangeAbleSlots, which do not ask again. A newly
        // unlocked slot therefore shows after this method has run once more.
        slotUnlocked[static_cast<std::size_t>(i)] = unlocked;
        ExComParts::Show(slot.locked, !unlocked);
        ExComParts::Show(slot.unlocked, unlocked);
        if (slot.button) {
            // This runs on every show, so without the removal the listeners would pile up and one
            // click would call OnClickSlot several times.
            slot.button->onClick().RemoveAllListeners();
            slot.button->onClick().AddListener([this, i] { OnClickSlot(i); });
        }
    }
    RefreshChangeAbleSlots();
}

void UIEquipmentMain::RefreshChangeAbleSlots() {
    const auto* role = Role();
    for (int i = 0; i < SlotCount; ++i) {
        // A locked slot has its _Unlock part hidden and cannot be selected, so there is nothing in
        // it to update.
        if (!slotUnlocked[static_cast<std::size_t>(i)]) continue;
        Slot& slot = slots[static_cast<std::size_t>(i)];
        const RuneConfig* rune = Rune(CharacterManager::Instance().GetRuneBySlot(role, i));
        // A slot whose rune id has no row is drawn as empty, with the add mark.
        ExComParts::Show(slot.add, !rune);
        ExComParts::Show(slot.runeIcon, rune != nullptr);
        if (rune) {
            SetItemIcon(slot.runeIcon.get(), rune->ItemID);
            if (slot.runeLevel) slot.runeLevel->SetText(std::to_string(rune->AddLevel));
        }
        // While the selection is -1 no index matches, so this also clears the marks after
        // OnClickBack.
        ExComParts::Show(slot.select, i == m_curSelectedSlotIdx);
    }
}

void UIEquipmentMain::RefreshEntries() {
    const auto* role = Role();
    for (int i = 0; i < EntryCount; ++i) {
        Entry& entry = entries[static_cast<std::size_t>(i)];
        const bool unlocked = CharacterManager::Instance().IsCharacterEquipmentEntryUnlock(role, i);
        ExComParts::Show(entry.active, unlocked);
        ExComParts::Show(entry.inactive, !unlocked);
        if (!m_config) continue;
        const auto at = static_cast<std::size_t>(i);
        if (!unlocked && entry.condition && at < m_config->UnlockEntryRuneNeed.size()) {
            // The need is written as quality, a bar, then count: "5|2" splits into quality "5" and
            // count "2". Without a bar the whole text is the quality and the count is empty.
            const std::string& need = m_config->UnlockEntryRuneNeed[at];
            const std::size_t bar = need.find('|');
            const std::string quality = need.substr(0, bar);
            const std::string count = bar == std::string::npos ? std::string() : need.substr(bar + 1);
            // A count that does not read as a number asks for no runes.
            int countValue = 0;
            // With no leading digits from_chars leaves countValue at 0, so an empty count falls to
            // the role level text below.
            std::from_chars(count.data(), count.data() + count.size(), countValue);
            const int level = at < m_config->UnlockEntryRoleLevel.size() ? m_config->UnlockEntryRoleLevel[at] : 0;
            // A count of at least 1 is a rune condition; otherwise the role level unlocks the
            // entry. The rune text takes the count before the quality, so "5|2" passes 2 and then
            // 5.
            entry.condition->SetText(countValue < 1 ? Formula::FormatLanguage(EntryLevelText, level)
                                                    : Formula::FormatLanguage(EntryRuneText, count, quality));
        }
        if (entry.desc && at < m_config->EntryDesc.size()) entry.desc->SetText(Formula::GetLanguage(m_config->EntryDesc[at]));
    }
}

void UIEquipmentMain::RefreshBaseRuneBag() {
    for (int t = 1; t <= RuneTypeCount; ++t) {
        Section& sec = *SectionOf(t);
        // The row with id 5 * t lends the section its icon and texts: type 1 uses row 5 and type 3
        // row 15. If the row does not exist, the header keeps what it had.
        if (const RuneConfig* face = Rune(5 * t)) {
            SetItemIcon(sec.headerIcon.get(), face->ItemID);
            if (sec.headerName) sec.headerName->SetText(Formula::GetLanguage(face->Name));
            if (sec.headerDesc) sec.headerDesc->SetText(Formula::GetLanguage(face->TypeName));
        }
        if (sec.header) {
            // This runs on each show and each time the bag is opened from a slot. With two
            // listeners, one click would unfold the section and fold it again at once.
            sec.header->onClick().RemoveAllListeners();
            sec.header->onClick().AddListener([this, t] { OnClickHeader(t); });
        }
        OpenBag(t, false);
    }
    // OpenBag returns early when it folds a section and leaves the buttons alone, so they are
    // hidden here.
    OpenRuneBtns(false);
}

// A locked slot only brings up its tip and leaves the selection as it was. Clicking the selected
// slot again just hides the tip.
void UIEquipmentMain::OnClickSlot(int i) {
    if (i < 0 || i >= SlotCount) return;
    if (!slotUnlocked[static_cast<std::size_t>(i)]) {
        ShowSlotLockTip(true, i);
        return;
    }
    if (i == m_curSelectedSlotIdx) {
        ShowSlotLockTip(false, i);
        return;
    }
    // Only the first selection swaps the entries for the bag and folds all sections. Later slot
    // clicks keep the open section, so this test has to come before the index is overwritten.
    if (m_curSelectedSlotIdx == -1) {
        ExComParts::Show(recTrans_Entries, false);
        ExComParts::Show(button_Return, false);
        ExComParts::Show(recTrans_RuneBag, true);
        ExComParts::Show(button_Back, true);
        RefreshBaseRuneBag();
    }
    // Set before any OpenBag call, which reads it to find the rune shown in the section's in-slot
    // part.
    m_curSelectedSlotIdx = i;
    const RuneConfig* rune = Rune(CharacterManager::Instance().GetRuneBySlot(Role(), i));
    if (!rune) {
        // An empty slot has no type of its own, so the open section stays and is redrawn to drop
        // the previous slot's rune.
        if (m_curSelectedRuneType != -1) OpenBag(m_curSelectedRuneType, true);
    } else {
        if (m_curSelectedRuneType != rune->Type) {
            if (m_curSelectedRuneType != -1) OpenBag(m_curSelectedRuneType, false);
            // Must precede OpenBag: the cells it refreshes take their type from this field, and
            // with the old one they would show the wrong attribute and ratio.
            m_curSelectedRuneType = rune->Type;
        }
        OpenBag(rune->Type, true);
    }
    RefreshChangeAbleSlots();
    ShowSlotLockTip(false, i);
}

// Works as a toggle: another type's header folds every section and opens its own, while the open
// one's header folds it and clears the type and rune selection. The selected slot stays.
void UIEquipmentMain::OnClickHeader(int t) {
    if (t != m_curSelectedRuneType) {
        for (int k = 1; k <= RuneTypeCount; ++k) OpenBag(k, false);
        m_curSelectedRuneType = t;
        OpenBag(t, true);
        return;
    }
    OpenBag(t, false);
    OpenRuneBtns(false);
    m_curSelectedRuneType = m_curSelectedRune = -1;
}

// Folds a section, or rebuilds it from the current bag, slot and selection. Opening also sets the
// install and merge buttons, so handlers call it again after any change to the runes. A type out
// of range does nothing.
void UIEquipmentMain::OpenBag(int t, bool open) {
    Section* found = SectionOf(t);
    if (!found) return;
    Section& sec = *found;
    // A negative y scale turns the arrow upside down while the section is open.
    if (sec.arrow) sec.arrow->SetLocalScale({1, open ? -1.0f : 1.0f, 1});
    if (!open) {
        ExComParts::Show(sec.inSlot, false);
        ExComParts::Show(sec.list, false);
        ExComParts::Show(sec.noRune, false);
        return;
    }
    const auto* role = Role();
    CharacterManager& roles = CharacterManager::Instance();
    const RuneConfig* slotRune = m_curSelectedSlotIdx == -1 ? nullptr : Rune(roles.GetRuneBySlot(role, m_curSelectedSlotIdx));
    // A rune of another type in the selected slot is not this section's concern, so its in-slot
    // part stays hidden.
    if (slotRune && slotRune->Type != t) slotRune = nullptr;

    // Collects the rune ids of this type that the bag holds at least once. The bag stores items,
    // and an item's Arg1 leads to its rune. Rows in the list are indices into this vector.
    runeByTypes.clear();
    for (const ItemIDNum& held : ItemManager::Instance().Runes()) {
        if (held.Num < 1) continue;
        ItemConfig* const* item = ItemConfig::ConfigDic().TryGet(held.ID);
        const RuneConfig* rune = item ? Rune((*item)->Arg1) : nullptr;
        if (rune && rune->Type == t) runeByTypes.push_back(rune->ID);
    }
    ExComParts::Show(sec.inSlot, slotRune != nullptr);
    ExComParts::Show(sec.list, !runeByTypes.empty());

    // Looks at every slot of the role, not only the selected one. If the last rune of the type
    // sits in slot 1 while slot 0 is selected, the hint for having no rune stays hidden.
    bool fitted = false;
    if (role)
        for (const auto& [slot, id] : role->EquipSlotDic)
            if (const RuneConfig* rune = Rune(id); rune && rune->Type == t) fitted = true;
    const bool noRune = runeByTypes.empty() && !fitted;
    ExComParts::Show(sec.noRune, noRune);
    if (noRune) {
        const bool expedition = ExpeditionInstanceManager::Instance().HasUnlock();
        ExComParts::Show(sec.noRuneUnlocked, expedition);
        ExComParts::Show(sec.noRuneLocked, !expedition);
        if (!expedition && sec.noRuneCondition) {
            const FuncOpenConfig* source = FuncOpenConfig::GetConfigByID(RuneSourceFunc);
            const int stage = source ? source->UnlockValue : 0;
            // Written as chapter and stage number, the latter being the last two digits without a
            // leading zero: an id ending in 05 gives "-5".
            const std::string where =
                std::to_string(MainLevelManager::Instance().GetChapterID(stage)) + "-" + std::to_string(stage % 100);
            sec.noRuneCondition->SetText(Formula::FormatLanguage(RuneSourceText, where));
        }
    }
    if (slotRune) {
        SetItemIcon(sec.inSlotIcon.get(), slotRune->ItemID);
        if (sec.inSlotLevel) sec.inSlotLevel->SetText(std::to_string(slotRune->AddLevel));
        if (sec.inSlotDesc1)
            sec.inSlotDesc1->SetText(std::to_string(slotRune->Quality) + TypeText(t) + Formula::GetLanguage(RuneWordText));
        if (sec.inSlotDesc2) sec.inSlotDesc2->SetText(TypeText(t) + Percent(OwnRatio(*slotRune, t)));
    }
    // The selected rune may be gone from the list, because its last copy was fitted or merged or
    // because the section changed type. Dropping it hides the buttons, so they cannot act on a
    // rune the list does not show.
    if (m_curSelectedRune > 0 && std::find(runeByTypes.begin(), runeByTypes.end(), m_curSelectedRune) == runeByTypes.end())
        m_curSelectedRune = -1;
    if (sec.list && !runeByTypes.empty()) {
        const int count = static_cast<int>(runeByTypes.size());
        // With an unchanged row count the existing cells only need their contents redrawn;
        // otherwise the list is rebuilt from its first row. An empty list was already hidden above
        // and is left alone.
        if (sec.list->totalCount == count) {
            sec.list->RefreshCells();
        } else {
            sec.list->ClearCells();
            sec.list->totalCount = count;
            sec.list->RefillCells(0);
        }
    }
    OpenRuneBtns(m_curSelectedRune != -1);
}

void UIEquipmentMain::FillRune(int row, BaseScrollElement* c) {
    auto* cell = dynamic_cast<ElementRune_Rank*>(c);
    // The list is shared and can shrink, so a row beyond its end is ignored and the cell left as
    // it was.
    if (!cell || row < 0 || static_cast<std::size_t>(row) >= runeByTypes.size()) return;
    const int id = runeByTypes[static_cast<std::size_t>(row)];
    const RuneConfig* rune = Rune(id);
    if (!rune) return;
    const int t = m_curSelectedRuneType;
    SetItemIcon(cell->image_RuneRank.get(), rune->ItemID);
    if (cell->text_RuneRank) cell->text_RuneRank->SetText(Formula::FormatLanguage(QualityText, rune->Quality));
    if (cell->text_RuneRankDesc) cell->text_RuneRankDesc->SetText(TypeText(t) + Percent(OwnRatio(*rune, t)));
    if (cell->text_RuneRankNum) cell->text_RuneRankNum->SetText("x" + std::to_string(Owned(rune->ItemID)));
    ExComParts::Show(cell->recTrans_Select, id == m_curSelectedRune);
    if (cell->button_Self) {
        // A cell is refreshed for different rows, and a listener left from an earlier row would
        // select that row's rune.
        cell->button_Self->onClick().RemoveAllListeners();
        cell->button_Self->onClick().AddListener([this, id] { OnClickRune(id); });
    }
}

void UIEquipmentMain::OnClickRune(int rune) {
    // A second click keeps the rune selected; it also leaves the auto toggle alone, which
    // OpenRuneBtns would switch off.
    if (rune == m_curSelectedRune) return;
    m_curSelectedRune = rune;
    // Redraws the visible cells so the selection mark moves from the old rune to the new one.
    if (Section* sec = SectionOf(m_curSelectedRuneType); sec && sec->list) sec->list->RefreshCells();
    OpenRuneBtns(true);
}

void UIEquipmentMain::OpenRuneBtns(bool open) {
    ExComParts::Show(button_Install, open);
    ExComParts::Show(button_Merge, open);
    // Every call switches the toggle off, so merging everything has to be chosen again for each
    // rune and after each merge.
    if (toggle_AutoAll) toggle_AutoAll->SetIsOn(false);
    if (!open) return;
    const RuneConfig* rune = Rune(m_curSelectedRune);
    if (!rune || !text_Merge) return;
    // The count the merge itself tests: the next rank's need.
    const int need = MergeNeed(rune->ID);
    const std::int64_t have = Owned(rune->ItemID);
    // Holding 2 with a need of 3 reads "2/3" in red. At the top rank the need is 0, so it reads
    // "2/-" in the normal colour.
    text_Merge->SetText(std::to_string(have) + "/" + (need > 0 ? std::to_string(need) : std::string("-")));
    // Both outcomes set the colour, as the text would otherwise stay red from a rune looked at
    // before.
    if (need > 0 && have < need) text_Merge->SetColor(Formula::Red);
    else if (auto color = ColorText::ParseHtml(MergeColor)) text_Merge->SetColor(*color);
}

void UIEquipmentMain::OnClickInstall() {
    if (m_curSelectedSlotIdx == -1 || m_curSelectedRune == -1) return;
    CharacterManager::Instance().SetSlotDic(Role(), m_curSelectedSlotIdx, m_curSelectedRune);
    // The slot is written first, so the totals, the slot icons and the bag are all read back from
    // the changed record.
    RefreshBaseChangableInfo();
    RefreshChangeAbleSlots();
    OpenBag(m_curSelectedRuneType, true);
}

// The remove button sits in the in-slot part, which shows only for a rune of the section's own
// type, so t is the type of the rune taken out.
void UIEquipmentMain::OnClickRemove(int t) {
    if (m_curSelectedSlotIdx == -1) return;
    // A rune id of -1 empties the slot.
    CharacterManager::Instance().SetSlotDic(Role(), m_curSelectedSlotIdx, -1);
    RefreshBaseChangableInfo();
    RefreshChangeAbleSlots();
    OpenBag(t, true);
}

void UIEquipmentMain::OnClickMerge() {
    if (m_curSelectedRune == -1) return;
    // The toggle is read here, before OpenBag below switches it off through OpenRuneBtns. The
    // result is at least 1 when runes were made, 0 when there are too few, and negative at the top
    // rank.
    const int made = CharacterManager::Instance().EvolutionRune(m_curSelectedRune, toggle_AutoAll && toggle_AutoAll->isOn());
    if (made >= 1) {
        // Counts the bag again, which also drops the selection if the merge used up the last copy.
        OpenBag(m_curSelectedRuneType, true);
        return;
    }
    UIMessageBox::UIMessageBoxParameter box;
    box.contentLangId = made == 0 ? NotEnoughText : TopRankText;
    box.cancelLangId = -1;
    UIManager::Instance().Show(UIMessageBox::Path, {box});
}

void UIEquipmentMain::OnClickBack() {
    // Cleared before the slots are redrawn so that no slot keeps its selection mark. With the slot
    // at -1, the next slot click also goes through the full opening of the bag, which folds every
    // section left open here.
    m_curSelectedSlotIdx = m_curSelectedRuneType = m_curSelectedRune = -1;
    RefreshChangeAbleSlots();
    ExComParts::Show(recTrans_Entries, true);
    // Runes fitted or removed in the bag can change which entries are unlocked, so they are worked
    // out again on the way back.
    RefreshEntries();
    ExComParts::Show(recTrans_RuneBag, false);
    ExComParts::Show(button_Return, true);
    ExComParts::Show(button_Back, false);
    OpenRuneBtns(false);
}

void UIEquipmentMain::OnClickReturn() { UIManager::Instance().Close(Path); }

// Hiding needs no valid slot, which is why callers pass -1 for it. Showing moves the single shared
// tip to the slot's anchor and fills in that slot's unlock level.
void UIEquipmentMain::ShowSlotLockTip(bool show, int i) {
    ExComParts::Show(recTrans_LockTip, show);
    if (!show || i < 0 || i >= SlotCount) return;
    const Slot& slot = slots[static_cast<std::size_t>(i)];
    if (recTrans_LockTip && slot.tipAnchor) recTrans_LockTip->SetPosition(slot.tipAnchor->position());
    const auto at = static_cast<std::size_t>(i);
    if (text_LockTip && m_config && at < m_config->UnlockSlotRoleLevel.size())
        text_LockTip->SetText(Formula::FormatLanguage(SlotLockText, m_config->UnlockSlotRoleLevel[at]));
}

// Asks for the switch by broadcast instead of opening a screen itself. The arguments are a local
// passed by pointer, so listeners may use them only during the call.
void UIEquipmentMain::OnClickToStages() {
    MsgArgs args(MsgArgs::Array{MainMenuBtsTP::Level});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void UIEquipmentMain::OnClickToExpedition() {
    // The order matters: closing after OpenScreen could take the newly opened map down as well.
    UIManager::Instance().CloseAll(true, false, false);
    UIHud::OpenScreen(ExpeditionMapPath);
}
