/*
 * Shows one evolution level of a role's skill and carries out the evolution. OnShow stores the
 * role, level and result callback, then Refresh derives the display from the level's config row
 * and the role's reached level. The base class keeps this flow for both forms; the new-skill form
 * only overrides the content hooks to show a skill preview instead of the attack gain. A press on
 * the button either closes and reports -1, or pays, raises the level, reports 0 and closes after
 * CloseDelay. OnClose drops the timer, callback and ids, so no state leaks into the next showing.
 */
#include "screens/roles/UISkillEvolutionInfo.h"

#include <utility>

#include "config/CharacterSkillEvolutionConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/anim/ParticleSystem.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

constexpr float CloseDelay = 0.5f;

const CharacterSkillEvolutionConfig* Row(int roleId, int level) {
    return CharacterManager::Instance().GetCharacterSkillEvolutionConfig(roleId, level);
}

}  // namespace

UISkillEvolutionInfo::~UISkillEvolutionInfo() {
    // The delayed close captures this, so a pending timer must not outlive the object. The
    // exchange zeroes the handle before the stop call runs.
    if (closeDelay) TimeTools::StopDelayPlayFunc(std::exchange(closeDelay, 0));
}

void UISkillEvolutionInfo::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    engine::UiRect* bg = ChildRect(root, "Root/Image_Bg");
    recTrans_Lock = ChildRect(bg, "_Lock");
    text_UnlockLevel = Child<engine::Text>(bg, "_Lock/Text_UnlockLevel");
    button_Evolution = Child<engine::Button>(bg, "_Lock/Button_Evolution");
    image_Cost = Child<engine::Image>(bg, "_Lock/Button_Evolution/Image_Cost");
    text_Cost = Child<engine::Text>(bg, "_Lock/Button_Evolution/Text_Cost");
    recTrans_Unlock = ChildRect(bg, "_Unlock");
    button_Close = Child<engine::Button>(bg, "Button_Close");
    vfx_Unlock = Child<engine::ParticleSystem>(root, "_Vfx_Building_Unlock1");
    FindContent(bg);
}

void UISkillEvolutionInfo::FindContent(engine::Transform* bg) { text_Desc = Child<engine::Text>(bg, "_Desc/Text_Desc"); }

// Does not call the base version, so text_Desc stays unbound in this form; its own RefreshContent
// never uses it.
void UISkillEvolutionInfoNewSkill::FindContent(engine::Transform* bg) {
    engine::UiRect* skill = ChildRect(bg, "_Skill");
    skillInfo.Bind(skill);
    recTrans_Level = ChildRect(skill, "_Level");
    text_Level = Child<engine::Text>(skill, "_Level/Text_Level");
    recTrans_Status = ChildRect(skill, "_Status");
    text_Status = Child<engine::Text>(skill, "_Status/Text_Status");
}

void UISkillEvolutionInfo::OnAwake() {
    if (button_Evolution) button_Evolution->onClick().AddListener(this, &UISkillEvolutionInfo::OnBtnEvolutionClicked);
    if (button_Close) button_Close->onClick().AddListener(this, &UISkillEvolutionInfo::OnClickClose);
}

void UISkillEvolutionInfo::OnShow(const ShowArgs& args) {
    const int* role = RequiredShowArg<int>(args, 0, AssetsName(), "a role id");
    const int* level = ShowArg<int>(args, 1);
    const auto* result = ShowArg<std::function<void(int)>>(args, 2);
    _id = role ? *role : -1;
    _idx = level ? *level : -1;
    _callBack = result ? *result : nullptr;
    if (role) Refresh();
}

void UISkillEvolutionInfo::Refresh() {
    ExComParts::Show(vfx_Unlock, false);
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterSkillEvolutionConfig* row = Row(_id, _idx);
    RefreshContent(row);
    const int roleLevel = roles.GetLevelByRoleID(_id);
    const int e = roles.GetSkillEvolutionLevel(_id);
    // Exactly one of the two blocks is visible. With 3 levels reached, levels 1 to 3 show as
    // unlocked and 4 onwards as locked.
    ExComParts::Show(recTrans_Lock, e < _idx);
    ExComParts::Show(recTrans_Unlock, e >= _idx);
    if (e >= _idx || !row) return;
    // Levels are taken one at a time: with 3 reached, only level 4 can offer the button, and only
    // once the role level suffices.
    const bool canEvolve = roleLevel >= row->UnlockRoleLevel && e + 1 == _idx;
    if (text_UnlockLevel) {
        // A role level that is too low takes precedence. The other text means the role level is
        // enough but an earlier evolution is still due; when evolving is possible the text is
        // hidden.
        text_UnlockLevel->SetText(roleLevel < row->UnlockRoleLevel
                                      ? Formula::FormatLanguage(LevelLockText, row->UnlockRoleLevel)
                                      : Formula::GetLanguage(LaterLevelText));
        ExComParts::Show(text_UnlockLevel, !canEvolve);
    }
    if (button_Evolution) {
        // A successful evolution disables the button, so each refresh has to enable it again.
        button_Evolution->SetInteractable(true);
        ExComParts::Show(button_Evolution, canEvolve);
    }
    if (image_Cost) image_Cost->SetSprite(ItemManager::Instance().GetItemIconSpirte(row->CostItemType));
    if (text_Cost) text_Cost->SetText(Formula::FormatNumber(row->CostItemNum));
}

void UISkillEvolutionInfo::RefreshContent(const CharacterSkillEvolutionConfig* row) {
    if (!text_Desc || !row) return;
    const bool gains = row->AttackRatio >= 1;
    int gain = 0;
    if (gains) {
        // Level 1 has no level before it: its whole ratio is the gain.
        const CharacterSkillEvolutionConfig* before = _idx > 1 ? Row(_id, _idx - 1) : nullptr;
        // AttackRatio is cumulative, so the gain is a difference: 30 here after 20 on the level
        // before shows +10%. A missing earlier row counts as 0.
        gain = row->AttackRatio - (before ? before->AttackRatio : 0);
    }
    text_Desc->SetText(Formula::GetLanguage(gains ? AttackGainText : NoGainText) + "+" + std::to_string(gain) + "%");
}

void UISkillEvolutionInfoNewSkill::RefreshContent(const CharacterSkillEvolutionConfig* row) { RefreshMaxSkillData(row); }

void UISkillEvolutionInfoNewSkill::RefreshMaxSkillData(const CharacterSkillEvolutionConfig* row) {
    CharacterManager& roles = CharacterManager::Instance();
    {
        SkillDataCopy<BattleSkillData> copy;
        skillInfo.Fill(_id, roles.GetStarByRoleID(_id), copy, _idx);
    }
    const bool evolves = roles.CanSkillEvolution(_id);
    ExComParts::Show(recTrans_Level, evolves);
    ExComParts::Show(recTrans_Status, evolves);
    if (!evolves) return;
    if (text_Level) text_Level->SetText(std::to_string(_idx));
    // A missing row is treated as type 0. Types 0 and 1 pick the first two texts, any other value
    // the third.
    const int type = row ? row->EvolutionType : 0;
    if (text_Status) text_Status->SetText(Formula::GetLanguage(StatusTexts[type == 0 ? 0 : type == 1 ? 1 : 2]));
}

void UISkillEvolutionInfo::OnBtnEvolutionClicked() {
    const CharacterSkillEvolutionConfig* row = Row(_id, _idx);
    // The disabled button also blocks a second payment while the delayed close is pending.
    if (!row || (button_Evolution && !button_Evolution->interactable())) return;
    ItemManager& items = ItemManager::Instance();
    if (items.Item().Item(row->CostItemType) < row->CostItemNum) {
        // Copied before closing, because OnClose clears _callBack.
        const std::function<void(int)> report = _callBack;
        UIManager::Instance().Close(OwnPath());
        if (report) report(-1);
        return;
    }
    ExComParts::Show(vfx_Unlock, true);
    if (vfx_Unlock) vfx_Unlock->Play();
    const int type = row->CostItemType, num = row->CostItemNum;
    items.ChangeItem(type, -num, true);
    SDKHelper::Instance().Dot(DotID::DelItem, {type, num});
    CharacterManager::Instance().SetSkillEvolutionLevel(CharacterManager::Instance().GetRoleInfo(_id), _idx);
    if (button_Evolution) button_Evolution->SetInteractable(false);
    // Reported after the payment and the level change, so a listener that refreshes now reads the
    // new state.
    if (_callBack) _callBack(0);
    closeDelay = TimeTools::DelayPlayFunction(CloseDelay, [this] {
        // The timer has fired, so its handle is cleared first; otherwise OnClose would try to stop
        // it.
        closeDelay = 0;
        UIManager::Instance().Close(OwnPath());
    });
}

void UISkillEvolutionInfo::OnClickClose() { UIManager::Instance().Close(OwnPath()); }

void UISkillEvolutionInfo::OnClose() {
    // Closing by hand during the delay must cancel the timer, or it could close a later showing of
    // this pop-up.
    if (closeDelay) TimeTools::StopDelayPlayFunc(std::exchange(closeDelay, 0));
    _callBack = nullptr;
    _id = _idx = -1;
}
