/*
 * Ends a character's running casts and drives an extra skill it casts on its own.
 * RealizationElement reads the cool-down, then casts once or hooks Step into the frame updates.
 * Step counts CurTime down and casts, and Hook ties OnCastEnd to each cast, whose end can restart
 * the cool-down or stop the element.
 */
#include "battle/behaviours/SkillBehaviourElements.h"

#include <utility>
#include <vector>

#include "battle/skills/BattleSkillManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/core/Time.h"

namespace {

/// Ends the casts from the last to the first; each end takes its cast off `list`.
void EndCasts(std::vector<engine::Ref<BattleSkillControl>>& list) {
    // Walks a copy, since removals from the list during the loop would upset its iterators.
    const auto casts = list;
    engine::Transform* root = BattleSkillManager::Instance().SkillRoot.get();
    for (auto it = casts.rbegin(); it != casts.rend(); ++it) {
        BattleSkillControl* cast = it->get();
        if (!cast) continue;
        cast->transform()->SetParent(root);
        cast->RecoveryDestroy();
    }
    // Drops the entries whose cast was already gone, which the loop skipped.
    list.clear();
}

}  // namespace

void BlockNorSkillCharacterAction::Act(CharacterActionControl& c) { EndCasts(c.m_skillNorControlList); }
void BlockOtherSkillCharacterAction::Act(CharacterActionControl& c) { EndCasts(c.m_skillOtherControlList); }

void CreateOtherSkillCharacterAction::StartAction(CharacterActionControl* aCharacterContr, int aCurIndex,
                                                  int aListType) {
    // Raised before the base class starts, so hooks made during this start carry the new number.
    ++use;
    BehaviourElementAction::StartAction(aCharacterContr, aCurIndex, aListType);
}

void CreateOtherSkillCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    star = data->IsUseSelfStar ? c->Star() : data->Star;
    SkillManager& skills = SkillManager::Instance();
    const std::shared_ptr<BattleSkillData> levelled = skills.GetBattleSkillData(data->SkillID, data->Star, c->ID);
    CD = levelled ? levelled->SkillSpceTime : 0;
    // The data is needed only for its cool-down and is handed back at once. Without data the
    // cool-down is 0.
    if (levelled) skills.RecoveryBattleSkillData(levelled);
    // At 0 the first Step casts without waiting.
    CurTime = 0;
    curCount = 0;
    const FrameHandler& step = Frame(frame, &CreateOtherSkillCharacterAction::Step);
    // Removed first, so a restart does not leave Step hooked twice.
    RemoveFrame(step);
    const bool passOn = data->NextCount == 0;
    if (data->Count == 1) {
        if (BattleSkillControl* cast = c->CreateOtherSkill(data->SkillID, star)) {
            curCount = 1;
            Hook(cast);
        }
    } else {
        // Hooked before the first step, so a step that makes the last cast unhooks it for good.
        AddFrame(step);
        Step();
    }
    if (passOn) RealizationElementEnd();
}

void CreateOtherSkillCharacterAction::Step() {
    CharacterActionControl* c = Character();
    if (!c || !data || CurTime == -1) return;
    CurTime -= engine::Time::deltaTime();
    if (CurTime > 0) return;
    BattleSkillControl* cast = c->CreateOtherSkill(data->SkillID, star);
    if (!cast) {
        // Held at 0 while refused: counting on down would one day hit -1, which means
        // "waiting for a cast to end", and the element would never cast again.
        CurTime = 0;
        return;
    }
    // With CD 4 and OtherCDPre 0.5 the next cast is due in 2 seconds.
    CurTime = data->IsCdIsRemoveStar ? -1 : CD * c->OtherCDPre();
    Hook(cast);
    ++curCount;
    // Casting stops here, but the element stays until OnCastEnd hears of an end.
    if (data->NextCount >= 1 && curCount >= data->NextCount) RemoveFrame(Frame(frame, &CreateOtherSkillCharacterAction::Step));
}

void CreateOtherSkillCharacterAction::Hook(BattleSkillControl* cast) {
    // Held weakly, so a running cast does not keep this element alive.
    std::weak_ptr<CharacterActionElementInterface> self = weak_from_this();
    const std::uint64_t hookedUse = use;
    // Chained after any end hook already on the cast.
    cast->DestroyAcion = [self, hookedUse, before = std::move(cast->DestroyAcion)](BattleSkillControl* ended) {
        if (before) before(ended);
        if (auto alive = self.lock())
            static_cast<CreateOtherSkillCharacterAction&>(*alive).OnCastEnd(ended->SkillConfigID, hookedUse);
    };
}

void CreateOtherSkillCharacterAction::OnCastEnd(int skillId, std::uint64_t hookedUse) {
    CharacterActionControl* c = Character();
    if (hookedUse != use || !data || !c) return;
    if (data->IsCdIsRemoveStar && skillId == data->SkillID) CurTime = CD * c->OtherCDPre();
    // With NextCount 3, the next cast to end after the third was made stops the element, even if
    // others still run.
    if (data->NextCount > 0 && curCount >= data->NextCount) StopAction(true);
}

void CreateOtherSkillCharacterAction::Withdraw() {
    // Below any positive NextCount, so a late cast end does not stop the element again.
    curCount = -1;
    CD = 0;
    // Makes Step return without casting should it still be called.
    CurTime = -1;
    if (data->Count != 1) RemoveFrame(Frame(frame, &CreateOtherSkillCharacterAction::Step));
}
