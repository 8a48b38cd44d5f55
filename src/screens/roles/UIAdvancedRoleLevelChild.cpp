/*
 * Extends the role level screen with skill evolution, equipment with rune slots, extra passive
 * skills and critical values. OnShow looks up the owned role, lets the base draw, fills the
 * equipment and then starts listening; OnClose undoes this. The refresh methods share roleID,
 * curLevel and the role pointer, which is null for a role not owned, and fall back to base values
 * in that case. A changed equipment slot redraws the equipment and the attack figures, and an
 * update watch keeps the top bar closed while the screen is up.
 */
#include "screens/roles/UIAdvancedRoleLevelChild.h"

#include <algorithm>

#include "config/CharacterActionConfig.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/RuneConfig.h"
#include "config/SkillBaseConfig.h"
#include "config/SkillPassiveConfig.h"
#include "config/UICombinationActivityMainToggleName.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/math/FloatMath.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/SkillTexts.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

// Indexed by evolution type, so it serves types 0 and 1; any other type takes the text below.
constexpr int EvolutionStatusText[] = {4000, 510014};
constexpr int EvolutionStatusOther = 510015;
constexpr int EvolutionLockText = 530090;
constexpr int EquipmentLockText = 530091;
constexpr int NoActivityText = 530089;
constexpr int NoActivitySuffixText = 123;
constexpr int LevelText = 106;
constexpr int RuneAttack = 1, RuneSpeed = 2, RuneCritical = 3, RuneCriticalHit = 4;
constexpr const char* Evolution = "Image_BG/Layout/MaxSkill/_MaxSkillInfoEvolution";
constexpr const char* Equipment = "Image_BG/Layout/_Equipment";
// Ends in an open bracket on purpose: FindMember adds the slot number and the closing bracket, as
// in "_ExtraPassiveSkill (0)".
constexpr const char* ExtraSlot = "Image_BG/PassiveSkill/ExtraPassiveSkill/_ExtraPassiveSkill (";

/// A share as "0.#" followed by "%".
std::string Percent(float ratio) { return SkillTexts::Interval(ratio * 100.f) + "%"; }

std::string Number(std::int64_t n) { return Formula::FormatNumber(static_cast<double>(n)); }

}  // namespace

// Covers a screen destroyed while still open, whose callbacks would otherwise go on pointing at
// it. After a normal close this does nothing.
UIAdvancedRoleLevelChild::~UIAdvancedRoleLevelChild() { ListenMore(false); }

// Both panels name their children alike, so one binding serves the evolution and the equipment
// panel. A null root leaves the button null.
void UIAdvancedRoleLevelChild::LockedPanel::Bind(engine::UiRect* root) {
    button = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    lock = Child<engine::UiRect>(root, "_Lock");
    text_UnlockDes = Child<engine::Text>(root, "_Lock/Text_UnlockDes");
    unlock = Child<engine::UiRect>(root, "_Unlock");
    text_Level = Child<engine::Text>(root, "_Unlock/Text_Level");
    red = Child<engine::UiRect>(root, "_Red");
}

// Shows one of the two halves and hides the other. The button is left alone, so a locked panel can
// still be pressed and the click handlers have to test the lock themselves.
void UIAdvancedRoleLevelChild::LockedPanel::SetLocked(bool locked, int unlockText, int level) {
    ExComParts::Show(lock, locked);
    ExComParts::Show(unlock, !locked);
    if (locked && text_UnlockDes) text_UnlockDes->SetText(Formula::FormatLanguage(unlockText, level));
}

void UIAdvancedRoleLevelChild::FindMember() {
    UIRoleLevelChild::FindMember();
    engine::UiRect* root = RootAniTrans();
    text_Grade = Child<engine::Text>(root, "Image_BG/Text_Rank");
    text_CriticalPossibility = Child<engine::Text>(root, "Image_BG/Text_CriticalPossibility");
    text_CriticalHit = Child<engine::Text>(root, "Image_BG/Text_CriticalHit");
    engine::UiRect* evo = ExComParts::ChildRect(root, Evolution);
    evolution.Bind(evo);
    // The main skill block sits on the same node as the evolution panel, so both are bound to one
    // root.
    maxSkill.Bind(evo);
    text_EvolutionStatus = Child<engine::Text>(evo, "_Unlock/Text_Status");
    image_EvolutionFill = Child<engine::Image>(evo, "_Unlock/Image_Fill");
    engine::UiRect* equip = ExComParts::ChildRect(root, Equipment);
    equipment.Bind(equip);
    text_EquipmentType = Child<engine::Text>(equip, "_Unlock/Text_Type");
    image_EquipmentIcon = Child<engine::Image>(equip, "Image_Icon");
    text_EquipmentName = Child<engine::Text>(equip, "Text_Name");
    for (int n = 0; n < EquipSlots; ++n) {
        // Slot 0 gives "Image_BG/Layout/_Equipment/Equipment_Slots/_Slot (0)"; the parts below are
        // found from the screen's root, not from the equipment node.
        const std::string slot = std::string(Equipment) + "/Equipment_Slots/_Slot (" + std::to_string(n) + ")";
        EquipSlot& s = equipSlots[n];
        s.lock = Child<engine::UiRect>(root, slot + "/_SlotLock");
        s.unlock = Child<engine::UiRect>(root, slot + "/_SlotUnlock");
        s.add = Child<engine::UiRect>(root, slot + "/_SlotUnlock/_Add");
        s.icon = Child<engine::Image>(root, slot + "/_SlotUnlock/Image_Slot_Rune_Icon");
        s.addLevel = Child<engine::Text>(root, slot + "/_SlotUnlock/Text_RuneAddLevel");
    }
    for (int i = 0; i < ExtraPassiveSlots; ++i) {
        const std::string slot = ExtraSlot + std::to_string(i) + ")";
        extraPassiveSlots[i] = Child<engine::UiRect>(root, slot);
        extraPassiveBG[i] = Child<engine::Image>(root, slot + "/ExtraPassiveSkillBG");
        extraPassiveButtons[i] = Child<engine::Button>(root, slot + "/ExtraPassiveSkillBG");
    }
    exCom_ExtraPassiveInfo = ExComParts::Wrap<ExComExtraPassiveInfo>(root, "Image_BG/PassiveSkill/ExCom_ExtraPassiveInfo");
}

void UIAdvancedRoleLevelChild::OnAwake() {
    UIRoleLevelChild::OnAwake();
    // Added once per screen object, not per showing, so reopening does not make a press count
    // twice.
    if (evolution.button) evolution.button->onClick().AddListener(this, &UIAdvancedRoleLevelChild::OnClickEvolutionBtn);
    if (equipment.button) equipment.button->onClick().AddListener(this, &UIAdvancedRoleLevelChild::OnClickEquipmentBtn);
}

void UIAdvancedRoleLevelChild::OnShow(const ShowArgs& args) {
    const int* id = ShowArg<int>(args, 0);
    // Set ahead of the base OnShow, so that whatever the base draws through this class's methods
    // uses this role and not the value of the last showing.
    role = id ? CharacterManager::Instance().GetRoleInfo(*id) : nullptr;
    UIRoleLevelChild::OnShow(args);
    // Without a role id there is nothing to refresh, and listening never starts.
    if (!id) return;
    RefreshEquipment();
    ListenMore(true);
}

void UIAdvancedRoleLevelChild::OnClose() {
    UIRoleLevelChild::OnClose();
    if (exCom_ExtraPassiveInfo) exCom_ExtraPassiveInfo->CloseExCom();
    // Stops the callbacks before the role pointer is dropped.
    ListenMore(false);
    role = nullptr;
}

void UIAdvancedRoleLevelChild::ListenMore(bool on) {
    // Makes repeated calls harmless: a second start would chain the callback to itself, and a
    // second stop would hand back an empty one.
    if (on == listeningMore_) return;
    listeningMore_ = on;
    if (on) {
        hudWatch_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { WatchHud(); });
        CharacterManager& roles = CharacterManager::Instance();
        // One callback per manager: chain the one before and give it back on close.
        previousOnEquipSlotChanged_ = roles.OnEquipSlotChanged;
        // The earlier callback runs first. RefreshEquipment comes before ShowNorSkill because it
        // looks the role up again, and the attack figures then use that pointer.
        roles.OnEquipSlotChanged = [this, before = previousOnEquipSlotChanged_] {
            if (before) before();
            RefreshEquipment();
            ShowNorSkill();
        };
        return;
    }
    // The destructor may come here at shutdown, so the driver and the role manager are asked
    // whether they still exist instead of being created anew.
    if (hudWatch_ && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(*hudWatch_);
    hudWatch_.reset();
    // Puts back the callback found at the start and overwrites whatever is set now. Code that
    // replaces it while this screen is open has to restore it before the screen closes.
    if (CharacterManager::HasInstance()) CharacterManager::Instance().OnEquipSlotChanged = std::move(previousOnEquipSlotChanged_);
    previousOnEquipSlotChanged_ = nullptr;
}

// Runs on each update, since another screen may bring the top bar back at any time; it acts only
// when the bar is really showing.
void UIAdvancedRoleLevelChild::WatchHud() {
    IBaseUI* hud = UIManager::Instance().GetUIByName(RoleScreenParts::HudPath);
    if (hud && hud->IsShowing()) RoleScreenParts::CloseHud();
}

// A role not owned has no level of its own, so the level on display stands in for it.
int UIAdvancedRoleLevelChild::RoleLevel() const { return role ? role->roleLevel : curLevel; }

void UIAdvancedRoleLevelChild::ShowNorSkill() {
    if (!config || !actionConfig) return;
    CharacterManager& roles = CharacterManager::Instance();
    // The base attack at the level shown and at the next one. The shown gain is their difference
    // alone, without evolution, equipment or runes.
    const std::int64_t a = roles.CountAttack(roleID, curLevel, -1);
    const std::int64_t b = roles.CountAttack(roleID, curLevel + 1, -1);
    const std::int64_t evo = role ? roles.GetSkillEvolustionAddedAttackValue(role) : 0;
    const std::int64_t equip = role ? roles.GetCharacterEquipmentAddAttack(role) : 0;
    const std::int64_t total = a + evo + equip;
    auto rune = [&](int type) { return role ? roles.GetRuneAddedPerByType(role, type) : 0.f; };
    // The rune share applies to the sum of base, evolution and equipment, not to the base alone: a
    // total of 1000 with a share of 0.05 adds 50 and shows 1050.
    const std::int64_t runeBonus =
        engine::FloatMath::RoundToInt(rune(RuneAttack) * static_cast<float>(total));
    if (text_Attack) text_Attack->SetText(Number(total + runeBonus));
    if (text_AddAttack) text_AddAttack->SetText("+" + Number(b - a));
    norSkillConfig = SkillBaseConfig::GetConfigByID(actionConfig->NorSkillID);
    const BattleSkillData* data = norSkillData.Take(actionConfig->NorSkillID, curStar, roleID);
    // Evolution and rune speed add up before they divide the interval. With 0.2 and 0.3 the speed
    // is 1.5, and 1.5 seconds become 1.
    const float speed = 1.f + (role ? roles.GetSkillEvolustionSubAttackSpeed(role) : 0.f) + rune(RuneSpeed);
    if (text_AttackTime && data)
        text_AttackTime->SetText(SkillTexts::Interval(data->SkillSpceTime / speed) +
                                 Formula::GetLanguage(RoleScreenParts::IntervalSuffixText));
    // The configured share and the rune share are added as ratios and then shown in percent: 0.1
    // and 0.025 give "12.5%".
    if (text_CriticalPossibility) text_CriticalPossibility->SetText(Percent(config->CriticalPossibility + rune(RuneCritical)));
    if (text_CriticalHit) text_CriticalHit->SetText(Percent(config->CriticalHit + rune(RuneCriticalHit)));
}

// The panel is locked only before the first evolution. If level 2 opens at role level 10, a role
// at 5 is locked; once evolution level 2 is reached, a later level still out of reach no longer
// locks it. unlockLevel is written in either case, 0 when there is no next level.
bool UIAdvancedRoleLevelChild::EvolutionLocked(int& unlockLevel) const {
    CharacterManager& roles = CharacterManager::Instance();
    const int level = role ? roles.GetSkillEvolutionLevel(roleID) : 1;
    const CharacterSkillEvolutionConfig* next = roles.GetCharacterSkillEvolutionConfig(roleID, level + 1);
    unlockLevel = next ? next->UnlockRoleLevel : 0;
    return level == 1 && next && RoleLevel() < unlockLevel;
}

void UIAdvancedRoleLevelChild::RefreshMaxSkillData() {
    UIRoleLevelChild::RefreshMaxSkillData();
    CharacterManager& roles = CharacterManager::Instance();
    // A role not owned is shown as standing at evolution level 1.
    const int level = role ? roles.GetSkillEvolutionLevel(roleID) : 1;
    const CharacterSkillEvolutionConfig* cur = roles.GetCharacterSkillEvolutionConfig(roleID, level);
    const CharacterSkillEvolutionConfig* next = roles.GetCharacterSkillEvolutionConfig(roleID, level + 1);
    if (text_EvolutionStatus && cur) {
        const int type = cur->EvolutionType;
        text_EvolutionStatus->SetText(
            Formula::GetLanguage(type == 0 || type == 1 ? EvolutionStatusText[type] : EvolutionStatusOther));
    }
    int unlockLevel = 0;
    const bool locked = EvolutionLocked(unlockLevel);
    evolution.SetLocked(locked, EvolutionLockText, unlockLevel);
    if (evolution.text_Level) evolution.text_Level->SetText(Formula::FormatLanguage(LevelText, level));
    // One row per level, so level 3 of 9 fills a third. The float casts avoid integer division,
    // and no rows at all give an empty bar.
    const std::size_t rows = roles.GetCharacterSkillEvolutionConfigs(roleID).size();
    if (image_EvolutionFill)
        image_EvolutionFill->SetFillAmount(rows ? static_cast<float>(level) / static_cast<float>(rows) : 0.f);
    // Looks at the role level alone; the material for the next level is not counted here. The last
    // level has no next row and so no mark.
    ExComParts::Show(evolution.red, next && RoleLevel() >= next->UnlockRoleLevel);
}

void UIAdvancedRoleLevelChild::ShowPassive() {
    UIRoleLevelChild::ShowPassive();
    for (int i = 0; i < ExtraPassiveSlots; ++i) {
        // A slot without a configured passive is hidden, and its old icon and listener stay
        // untouched behind it.
        const bool shown = config && static_cast<std::size_t>(i) < config->PassiveSkillsExtra.size();
        ExComParts::Show(extraPassiveSlots[i], shown);
        if (!shown) continue;
        const int passiveId = config->PassiveSkillsExtra[static_cast<std::size_t>(i)];
        if (const SkillPassiveConfig* skill = SkillPassiveConfig::GetConfigByID(passiveId))
            RoleScreenParts::SetIcon(extraPassiveBG[i].get(), skill->IconBG);
        engine::Button* button = extraPassiveButtons[i].get();
        if (!button) continue;
        // This method runs again for each role shown; without the clearing, a press would also
        // fire the listeners of earlier roles.
        button->onClick().RemoveAllListeners();
        // Takes the passive id and the slot by value, as both are loop variables, but reads roleID
        // when pressed. The slot's position tells the info box where to appear.
        button->onClick().AddListener([this, passiveId, slot = extraPassiveSlots[i]] {
            if (exCom_ExtraPassiveInfo && slot) exCom_ExtraPassiveInfo->SetExCom(roleID, passiveId, slot->position());
        });
    }
    // An info box left open may still describe another skill or role, so both are hidden after a
    // redraw.
    if (exCom_ExtraPassiveInfo) exCom_ExtraPassiveInfo->Hide();
    if (exCom_PassiveInfo) exCom_PassiveInfo->Hide();
}

void UIAdvancedRoleLevelChild::RefreshEquipment() {
    CharacterManager& roles = CharacterManager::Instance();
    // Looked up again here, as the role may have been unlocked since the last call.
    role = roles.GetRoleInfo(roleID);
    const CharacterEquipmentConfig* equip = roles.GetCharacterEquipmentConfig(roleID);
    ExComParts::Show(equipment.button, equip != nullptr);
    // A role without an equipment row has the whole panel hidden, and the texts behind it are left
    // as they were.
    if (!equip) return;
    const int level = RoleLevel();
    equipment.SetLocked(level < equip->UnlockRoleLevel, EquipmentLockText, equip->UnlockRoleLevel);
    if (equipment.text_Level)
        equipment.text_Level->SetText(Formula::FormatLanguage(LevelText, role ? roles.GetCharacterEquipmentLevel(role) : 0));
    if (text_EquipmentName) text_EquipmentName->SetText(Formula::GetLanguage(equip->Name));
    RoleScreenParts::SetIcon(image_EquipmentIcon.get(), equip->Icon);
    if (text_EquipmentType) text_EquipmentType->SetText(Formula::GetLanguage(equip->TypeName));
    bool anyEmpty = false;
    for (int n = 0; n < EquipSlots; ++n) {
        EquipSlot& s = equipSlots[n];
        // Requires an owned role, so role is not null past the continue below.
        const bool unlocked = role && roles.IsCharacterEquipmentSlotUnlock(role, n);
        ExComParts::Show(s.lock, !unlocked);
        ExComParts::Show(s.unlock, unlocked);
        if (!unlocked) continue;
        const auto it = role->EquipSlotDic.find(n);
        // An empty slot and a rune id without a config row come to the same: no rune, the add mark
        // shown.
        const RuneConfig* rune = it == role->EquipSlotDic.end() ? nullptr : RuneConfig::GetConfigByID(it->second);
        // One unlocked slot without a rune is enough for the red mark; locked slots do not count.
        anyEmpty = anyEmpty || !rune;
        ExComParts::Show(s.add, !rune);
        ExComParts::Show(s.icon, rune != nullptr);
        if (!rune) continue;
        if (s.icon) s.icon->SetSprite(ItemManager::Instance().GetItemIconSpirte(rune->ItemID));
        if (s.addLevel) s.addLevel->SetText(std::to_string(rune->AddLevel));
    }
    ExComParts::Show(equipment.red, anyEmpty);
    // The model wears its equipment once the equipment unlocks.
    if (level <= equip->UnlockRoleLevel) {
        RoleModelStage::GiveBack(perfab);
        perfab = RoleModelStage::Place(recTrans_ModelRoot.get(), roleID);
    }
}

void UIAdvancedRoleLevelChild::OnClickEvolutionBtn() {
    int unlockLevel = 0;
    // The lock is worked out again at the press, with the same rule that RefreshMaxSkillData uses
    // for drawing it, and a locked press is answered with the level needed.
    if (EvolutionLocked(unlockLevel)) {
        ExComHitMessage::Hit(Formula::FormatLanguage(EvolutionLockText, unlockLevel));
        return;
    }
    Open(SkillEvolutionPath, {roleID});
}

void UIAdvancedRoleLevelChild::OnClickEquipmentBtn() {
    const CharacterEquipmentConfig* equip = CharacterManager::Instance().GetCharacterEquipmentConfig(roleID);
    // Equality is enough: an unlock level of 20 turns away 19 and lets 20 in.
    if (equip && RoleLevel() < equip->UnlockRoleLevel) {
        ExComHitMessage::Hit(Formula::FormatLanguage(EquipmentLockText, equip->UnlockRoleLevel));
        return;
    }
    Open(EquipmentPath, {roleID});
}

// Chooses where a player short of fragments is sent. A role that no combination activity row names
// goes to the purchase screen. A named role goes to the first active activity for it, and if none
// is active, a message with the fragment's name appears.
void UIAdvancedRoleLevelChild::HandleFragNotEnough() {
    const auto& rows = CombinationActivityConfig::ConfigList();
    const bool featured = std::any_of(rows.begin(), rows.end(), [this](const auto* row) { return row->RoleID == roleID; });
    if (!featured) {
        Open(ResPath::UI::UIBUYROLE);
        return;
    }
    for (const auto& activity : ZarnetActivityManager::Instance().CombinationActivityList()) {
        const CombinationActivityConfig* row = activity ? activity->Config() : nullptr;
        // Entries that are null, lack a config row, are inactive or belong to another role are
        // passed over.
        if (!row || !activity->IsActive() || row->RoleID != roleID) continue;
        // The id and the screen name are copied before OnClickExit, so the steps after it do not
        // depend on what leaving the screen resets.
        const int id = roleID;
        const std::string screen = row->UI;
        OnClickExit();
        // Holds the id and not this screen, so it can be called after the screen has closed. The
        // declared type matters, as the arguments are passed on with the type they have.
        std::function<void()> reopen = [id] { UIManager::Instance().ShowOrLog(Path, "UIAdvancedRoleLevelChild", {id}); };
        UIManager::Instance().ShowFromRow(screen, "UIAdvancedRoleLevelChild",
                                             {activity, UICombinationActivityMainToggleName::toggle_Gacha, reopen});
        return;
    }
    // Without a config row for the role or its fragment, the message is left with the suffix
    // alone.
    const ItemConfig* frag = config ? ItemConfig::GetConfigByID(config->FragID) : nullptr;
    ExComHitMessage::Hit(NoActivityText, (frag ? Formula::GetLanguage(frag->Name) : std::string()) +
                                             Formula::GetLanguage(NoActivitySuffixText));
}

// The role was already owned, so its pointer is still the right one for the attack and evolution
// figures; the equipment comes last and looks it up again.
void UIAdvancedRoleLevelChild::RefreshAfterLevelUp() {
    RefreshBase();
    ShowNorSkill();
    ShowFriend();
    RefreshMaxSkillData();
    RefreshEquipment();
}

void UIAdvancedRoleLevelChild::RefreshAfterUnlock() {
    RefreshBase();
    // Until the unlock this pointer was null. It has to be set before the next two calls, which
    // would otherwise draw the role without bonuses and at evolution level 1.
    role = CharacterManager::Instance().GetRoleInfo(roleID);
    ShowNorSkill();
    RefreshMaxSkillData();
    RefreshEquipment();
}

void UIAdvancedRoleLevelChild::OnClickExit() {
    // The top bar is asked for before the base leaves the screen. The watch is removed in OnClose;
    // if the screen stayed open, the next update would close the bar again.
    UIManager::Instance().ShowOrLog(RoleScreenParts::HudPath, "UIAdvancedRoleLevelChild");
    UIRoleLevelChild::OnClickExit();
}
