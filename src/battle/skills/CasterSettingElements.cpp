/*
 * Changes the caster, reached through the bullet's FromCharacter, or the bullet's own chain, and
 * passes on at once. IfNorSkillSkillAction also leaves a listener on the caster, which keeps
 * feeding attack targets into the bullet's selection until OnStop removes it. GetSkillDesSkillData
 * does its work while levels are set, not in play: it has another skill copied at a chosen level
 * and takes over its texts.
 */
#include "battle/skills/CasterSettingElements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleSkillData.h"
#include "framework/Log.h"

namespace {

using CharacterEvent = CharacterContrBase::EnemyActionEvent;

CharacterContrBase* CasterOf(BattleSkillBulletControl* bullet) { return bullet ? bullet->FromCharacter.get() : nullptr; }

}  // namespace

std::shared_ptr<BattleSkillActionInterface> IsSkillStopMoveSkillData::GetAction() {
    return IsSkillStopMoveSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> RemoveActionSkillData::GetAction() {
    return RemoveActionSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetMaxSkillStopNorSkillStateSkillData::GetAction() {
    return SetMaxSkillStopNorSkillStateSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> IfNorSkillSkillData::GetAction() {
    return IfNorSkillSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> GetSkillDesSkillData::GetAction() {
    return GetSkillDesSkillAction::GetAction(this);
}

// Clears the stop-move flags of all three skill sorts, whichever one is running; nothing here sets
// them again at stop.
void IsSkillStopMoveSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet()))
        caster->MaxSkillIsStopMove = caster->OtherSkillIsStopMove = caster->NorSkillIsStopMove = false;
    RealizationElementEnd();
}

void RemoveActionSkillData::CheckChain(const ElementPlace& place) {
    BattleSkillElementBase::CheckChain(place);
    // The removal stops the first element of that number.
    const auto target = std::find(place.numbers.begin(), place.numbers.end(), Index);
    const bool none = target == place.numbers.end();
    // Duplicate numbers matter: with numbers 2, 2 and this element second, `Index` 2 finds the
    // first one, so it is no self-reference and goes unreported. With numbers 1, 2, 3 and this
    // element second, `Index` 2 is reported as pointing at itself.
    if (!none && static_cast<std::size_t>(target - place.numbers.begin()) != place.position) return;
    BattleDataValue::ReportChainFault(place, TypeName, "Index", std::to_string(Index),
                                      none ? "没有这个编号的元素, 不停任何元素" : "指向自己");
}

void RemoveActionSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->RemoveAction(data->Index);
    RealizationElementEnd();
}

void SetMaxSkillStopNorSkillStateSkillAction::RealizationElement() {
    // `State` true passes false, so the normal skill is then not blocked.
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->SetMaxSkillStopNorSkillState(!data->State);
    RealizationElementEnd();
}

void IfNorSkillSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet())) {
        // Removing before adding keeps one registration if the element runs again without a stop
        // in between.
        caster->RemoveListening(CharacterEventTP::NorSkillAttackBegin, CharacterEvent::Bind(this, &IfNorSkillSkillAction::OnNorAttack));
        caster->AddListening(CharacterEventTP::NorSkillAttackBegin, CharacterEvent::Bind(this, &IfNorSkillSkillAction::OnNorAttack));
    }
    RealizationElementEnd();
}

void IfNorSkillSkillAction::OnNorAttack(int, const std::vector<std::any>& args) {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = CasterOf(bullet);
    // The event must carry at least three arguments: the target at index 1 and the skill id at
    // index 2. A caster found here also proves that `bullet` is not null.
    if (!caster || args.size() < 3) return;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an event
    // with other argument types is ignored.
    const auto* skillId = std::any_cast<int>(&args[2]);
    const auto* target = std::any_cast<engine::Ref<CharacterContrBase>>(&args[1]);
    // Only the caster's current normal skill counts; attacks with another skill id add no target.
    if (!skillId || *skillId != caster->NorSkillID() || !target) return;
    CharacterContrBase* struck = target->get();
    if (!struck || struck->isDead()) return;
    if (data->IsReserveOld) bullet->RemoveSelect(struck);
    oldSelected = struck;
    bullet->AddSelect(struck);
}

void IfNorSkillSkillAction::OnStop(bool) {
    if (CharacterContrBase* caster = CasterOf(Bullet()))
        caster->RemoveListening(CharacterEventTP::NorSkillAttackBegin, CharacterEvent::Bind(this, &IfNorSkillSkillAction::OnNorAttack));
}

void GetSkillDesSkillData::SetDataLevel(const BattleElementData&) {
    // The skills being described right now, outermost first: a skill that reaches itself
    // through these elements would copy itself without end.
    static std::vector<int> describing;
    const BattleSkillData* owner = OwnerSkill();
    // Catches direct and indirect loops. If skill 10 describes 20 and 20 describes 10, the list
    // grows to 20, 10, and the next request for 20 is skipped.
    if ((owner && owner->ConfigId == SkillID) ||
        std::find(describing.begin(), describing.end(), SkillID) != describing.end()) {
        Log::Error("策划数据错误: GetSkillDesSkillData 的 SkillID = " + std::to_string(SkillID) + " 引用了自己, 跳过",
                   LogColor::red);
        return;
    }
    // Popping in the destructor keeps the list right even if the copying throws. Nested calls
    // finish first, so the last entry is this call's own id.
    struct Describing {
        explicit Describing(int id) { describing.push_back(id); }
        ~Describing() { describing.pop_back(); }
    };
    std::shared_ptr<BattleSkillData> copy;
    {
        const Describing guard(SkillID);
        // `IsUseStar` on takes this element's `CurLevel`; off takes the fixed `Star`.
        copy = SkillManager::Instance().GetBattleSkillData(SkillID, IsUseStar ? CurLevel : Star, -1);
    }
    // Without an owning skill there is nowhere for the texts to go, so they are dropped.
    if (copy && owner)
        for (const std::string& text : copy->UpDesList) AddUpDes(text);
}
