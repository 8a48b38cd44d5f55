/*
 * Fills the result screen of a won trial battle with a look at a role from the next battle's team.
 * OnShow takes the trial config and the battle index, picks the strongest preset role of the
 * following battle, and hands it to ShowModel, FillSkill and FillEquipment. After the last battle
 * there is no next team, so a role of the last team supplies the model alone and both detail
 * panels are hidden. FindMember has to run first, because the fill methods write to the nodes it
 * looks up.
 */
#include "screens/activities/UICombinationActivityTrialWin.h"

#include "battle/skills/PassiveConCommon.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/RuneConfig.h"
#include "config/SkillBaseConfig.h"
#include "config/TrialLevelCharacterPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/battledata/BattleSkillData.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/activities/ActivityRoleModel.h"
#include "ui/widgets/ExComParts.h"
#include "ui/LevelTexts.h"
#include "ui/SkillDataCopy.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::SetSprite;
using ExComParts::SetText;

namespace {

/// The highest-level preset role of battle `idx`'s team, the lower site among equals.
std::shared_ptr<RoleInfo> Strongest(int trialId, int idx) {
    std::shared_ptr<RoleInfo> best;
    for (int site = 0; site < 6; ++site) {
        std::shared_ptr<RoleInfo> role = TrialLevelManager::Instance().GetRoleInfo(trialId, idx, site);
        // The strict comparison keeps the earlier site on a tie: levels 10, 30 and 30 at sites 0
        // to 2 pick site 1. A site without a role is skipped, and six such sites give null.
        if (role && (!best || role->roleLevel > best->roleLevel)) best = std::move(role);
    }
    return best;
}

/// The preset role of the last battle at the first site its team lists.
std::shared_ptr<RoleInfo> LastTeamFirst(const TrialLevelConfig& config) {
    const int last = static_cast<int>(config.LevelId.size()) - 1;
    // An empty LevelId makes last -1. CharacterConfigList is indexed by battle as well but may be
    // shorter, so its size is checked separately.
    if (last < 0 || static_cast<std::size_t>(last) >= config.CharacterConfigList.size()) return nullptr;
    const TrialLevelCharacterPoolConfig* team =
        Formula::GetConfig(TrialLevelCharacterPoolConfig::ConfigDic(), config.CharacterConfigList[last]);
    if (!team || team->RoleId.empty()) return nullptr;
    // The key of a RoleId entry is the site, which is what GetRoleInfo expects as its third
    // argument.
    return TrialLevelManager::Instance().GetRoleInfo(config.ID, last, team->RoleId.begin()->first);
}

}  // namespace

void UICombinationActivityTrialWin::FindMember() {
    // This override replaces the base lookup, so the base version is called to find the shared
    // nodes.
    TrialResultScreen::FindMember();
    engine::Transform* root = RootAniTrans();
    recTrans_Model = ExComParts::ChildRect(root, "_Model");
    text_Win = ExComParts::Child<engine::Text>(root, "Text_Win");
    recTrans_Skill = ExComParts::ChildRect(root, "_Skill");
    text_EvolutionKind = ExComParts::Child<engine::Text>(root, "_Skill/Text_EvolutionKind");
    text_EvolutionLevel = ExComParts::Child<engine::Text>(root, "_Skill/Text_EvolutionLevel");
    image_EvolutionProgress = ExComParts::Child<engine::Image>(root, "_Skill/Image_Progress");
    image_SkillIcon = ExComParts::Child<engine::Image>(root, "_Skill/Image_Icon");
    text_SkillName = ExComParts::Child<engine::Text>(root, "_Skill/Text_Name");
    text_SkillTime = ExComParts::Child<engine::Text>(root, "_Skill/Text_Time");
    text_SkillDes = ExComParts::Child<engine::Text>(root, "_Skill/Text_Des");
    recTrans_Equip = ExComParts::ChildRect(root, "_Equip");
    text_EquipLevel = ExComParts::Child<engine::Text>(root, "_Equip/Text_Level");
    image_EquipIcon = ExComParts::Child<engine::Image>(root, "_Equip/Image_Icon");
    text_EquipName = ExComParts::Child<engine::Text>(root, "_Equip/Text_Name");
    text_EquipType = ExComParts::Child<engine::Text>(root, "_Equip/Text_Type");
    for (int i = 0; i < Slots; ++i) {
        const std::string path = "_Equip/Slot" + std::to_string(i);
        Slot& slot = slots[static_cast<std::size_t>(i)];
        slot.recTrans_Lock = ExComParts::ChildRect(root, path + "/_Lock");
        slot.recTrans_Unlock = ExComParts::ChildRect(root, path + "/_Unlock");
        // The add mark, the rune image and the rune level lie under _Unlock, so hiding that node
        // hides all three.
        slot.recTrans_Add = ExComParts::ChildRect(root, path + "/_Unlock/_Add");
        slot.image_Rune = ExComParts::Child<engine::Image>(root, path + "/_Unlock/Image_Rune");
        slot.text_RuneLevel = ExComParts::Child<engine::Text>(root, path + "/_Unlock/Text_RuneLevel");
    }
}

void UICombinationActivityTrialWin::OnShow(const ShowArgs& args) {
    // ShowArg returns a pointer to the stored argument, which is itself a pointer here. Either
    // level can be null, and both cases end with a null config.
    const TrialLevelConfig* const* given = ShowArg<const TrialLevelConfig*>(args, 0);
    const int* idx = ShowArg<int>(args, 1);
    config = given ? *given : nullptr;
    curIdx = idx ? *idx : 0;
    // Cleared before the early returns so that no role from an earlier showing remains.
    role = nullptr;
    if (!config || !idx) {
        Log::Error("UICombinationActivityTrialWin: shown without its trial and battle", LogColor::red);
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    if (curIdx < 0 || static_cast<std::size_t>(curIdx) >= config->LevelId.size()) {
        // An index outside the trial leaves through the exit handler, while missing arguments
        // close the screen directly.
        OnClickExit();
        return;
    }
    // With three battles, index 1 looks at battle 2; index 2 is the last, so role stays null.
    if (static_cast<std::size_t>(curIdx) + 1 < config->LevelId.size()) role = Strongest(config->ID, curIdx + 1);
    // Only the model uses this fallback. The panels below depend on role itself, so they stay
    // hidden after the last battle.
    const std::shared_ptr<RoleInfo> shown = role ? role : LastTeamFirst(*config);
    ShowModel(shown.get());
    PlayResultSound(Sound);
    const std::size_t at = static_cast<std::size_t>(curIdx);
    // The text list may be shorter than the list of battles; an empty string then clears the text
    // of an earlier showing.
    SetText(text_Win, at < config->TextWinLevelList.size() ? Formula::GetLanguage(config->TextWinLevelList[at]) : "");
    // Both panels are set on each valid showing, since an earlier one may have hidden them.
    // FillEquipment can still hide the equipment panel afterwards.
    ExComParts::Show(recTrans_Skill, role != nullptr);
    ExComParts::Show(recTrans_Equip, role != nullptr);
    if (!role) return;
    FillSkill(*role);
    FillEquipment(*role);
}

// A null role gives an empty path, which is still passed to Place together with the model's parent
// node.
void UICombinationActivityTrialWin::ShowModel(const RoleInfo* shown) {
    const std::string path =
        shown ? CharacterManager::Instance().GetPlayerCharacterPrefabPath(shown->roleId, true, false, true, shown) : "";
    ActivityRoleModel::Place(recTrans_Model.get(), path, "idle");
}

// Writes the evolution part first, as it needs no skill row, then the skill's icon, name, time and
// description. Each missing piece of data ends the method at the point where it would be needed.
void UICombinationActivityTrialWin::FillSkill(const RoleInfo& r) {
    CharacterManager& roles = CharacterManager::Instance();
    const SkillBaseConfig* skill =
        SkillBaseConfig::GetConfigByID(roles.GetMainSkillId(r.roleId, r.SkillEvolutionLevel));
    const CharacterSkillEvolutionConfig* evolution =
        roles.GetCharacterSkillEvolutionConfig(r.roleId, r.SkillEvolutionLevel);
    // A missing evolution row is treated like type 0; type 1 takes the strengthen text, and other
    // types take the awaken text.
    const int kind = !evolution || evolution->EvolutionType == 0 ? EvolutionText
                     : evolution->EvolutionType == 1             ? StrengthenText
                                                                 : AwakenText;
    SetText(text_EvolutionKind, Formula::GetLanguage(kind));
    SetText(text_EvolutionLevel, Formula::FormatLanguage(LevelText, r.SkillEvolutionLevel));
    const std::size_t levels = roles.GetCharacterSkillEvolutionConfigs(r.roleId).size();
    // The bar shows the level as a share of the role's evolution rows: level 3 of 6 rows gives
    // 0.5. Without rows the fill is 0, which avoids dividing by zero.
    if (image_EvolutionProgress)
        image_EvolutionProgress->SetFillAmount(
            levels ? static_cast<float>(r.SkillEvolutionLevel) / static_cast<float>(levels) : 0);
    if (!skill) return;
    SetSprite(image_SkillIcon, skill->Icon);
    SetText(text_SkillName, Formula::GetLanguage(skill->Name));
    // data is obtained through copy, so copy is kept in scope until the last use of data.
    SkillDataCopy<BattleSkillData> copy;
    const BattleSkillData* data = copy.Take(skill->ID, r.Star, r.roleId);
    if (!data) {
        // Without the skill's data there is nothing to fill the format with.
        Log::Error("策划检测文本配置 " + std::to_string(skill->Des), LogColor::red);
        SetText(text_SkillDes, Formula::GetLanguage(skill->Des));
        return;
    }
    SetText(text_SkillTime, PassiveConCommon::OneDecimal(data->SkillSpceTime) + Formula::GetLanguage(SecondsText));
    SetText(text_SkillDes, LevelTexts::Description(skill->Des, data->UpDesList));
}

void UICombinationActivityTrialWin::FillEquipment(const RoleInfo& r) {
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterEquipmentConfig* equipment = roles.GetCharacterEquipmentConfig(r.roleId);
    // The unlock level itself counts as unlocked: with a requirement of 20, a role at 19 hides the
    // panel and one at 20 shows it. This overrides the panel's showing in OnShow.
    if (!equipment || r.roleLevel < equipment->UnlockRoleLevel) {
        ExComParts::Show(recTrans_Equip, false);
        return;
    }
    SetText(text_EquipLevel, Formula::FormatLanguage(LevelText, roles.GetCharacterEquipmentLevel(&r)));
    SetText(text_EquipName, Formula::GetLanguage(equipment->Name));
    SetSprite(image_EquipIcon, equipment->Icon);
    SetText(text_EquipType, Formula::GetLanguage(equipment->TypeName));
    for (int i = 0; i < Slots; ++i) {
        Slot& slot = slots[static_cast<std::size_t>(i)];
        const bool open = roles.IsCharacterEquipmentSlotUnlock(&r, i);
        ExComParts::Show(slot.recTrans_Lock, !open);
        ExComParts::Show(slot.recTrans_Unlock, open);
        // A locked slot needs no further filling, because its contents sit under the node that was
        // just hidden.
        if (!open) continue;
        const auto placed = r.EquipSlotDic.find(i);
        // A slot without an entry and an entry whose rune has no config both end as null, so both
        // show the add mark.
        const RuneConfig* rune = placed == r.EquipSlotDic.end() ? nullptr : RuneConfig::GetConfigByID(placed->second);
        ExComParts::Show(slot.recTrans_Add, !rune);
        if (slot.image_Rune) {
            // Switched in both directions, since the same nodes serve later showings and a rune
            // shown before must disappear from an empty slot.
            slot.image_Rune->gameObject()->SetActive(rune != nullptr);
            if (rune) slot.image_Rune->SetSprite(ItemManager::Instance().GetItemIconSpirte(rune->ItemID));
        }
        if (slot.text_RuneLevel) {
            slot.text_RuneLevel->gameObject()->SetActive(rune != nullptr);
            if (rune) slot.text_RuneLevel->SetText(std::to_string(rune->AddLevel));
        }
    }
}
