/*
 * Carries out the elements that move a character or scene objects, limit its walking, or take it
 * out of the battle. One-shot elements do their work in Act on a character they are handed, while
 * the move cap looks up its own and copes with there being none. Cap and axis flags can be taken
 * back through Withdraw and Undo; positions and re-parenting stay.
 */
#include "battle/behaviours/PlaceBehaviourElements.h"

#include <fmt/format.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "data/CommonData.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/Log.h"

namespace {

constexpr engine::Vector3 Left{-1, 0, 0};

/// The object at `path` below `start`; `start` itself for an empty path.
engine::Transform* Below(engine::Transform* start, const std::string& path) {
    // A null start comes back as null, so the caller reports it just like a path that is not
    // found.
    if (!start || path.empty()) return start;
    return start->Find(path);
}

}  // namespace

void RandomPosCharacterAction::Act(CharacterActionControl& c) {
    const engine::Rect& a = data->Area;
    c.transform()->SetPosition(
        {engine::Random::Range(a.xMin(), a.xMax()), engine::Random::Range(a.yMin(), a.yMax()), 0});
}

void SetPosCharacterAction::Act(CharacterActionControl& c) {
    c.SetIsMoveRent(true);
    c.transform()->SetPosition(data->Pos);
    c.MoveRentSet(false, Left, c.Speed());
}

void SetPathTransCharacterAction::Act(CharacterActionControl& c) {
    engine::Transform* own = c.transform();
    engine::Transform* root = SGameManager::Instance().SceneRoot();
    engine::Transform* moved = Below(data->isUseWordPath ? root : own, data->Path);
    engine::Transform* parent = Below(data->isUseWordParent ? root : own, data->Parent);
    // Both ends are looked up before anything is changed, so a wrong path leaves the hierarchy as
    // it was.
    if (!moved || !parent) {
        // With both missing, only `Path` is named; `Parent` is reported once `Path` resolves.
        Log::Error(fmt::format(fmt::runtime(SetPathTransCharacterData::MissingError), moved ? data->Parent : data->Path),
                   LogColor::red);
        return;
    }
    moved->SetParent(parent, false);
    moved->SetLocalPosition(data->LocalPos);
    moved->SetLocalEulerAngles(data->LocalAngle);
    moved->SetLocalScale(data->LocalScale);
}

void SetMoveLineMaxCharacterAction::RealizationElement() {
    if (CharacterActionControl* c = Character()) c->SetMoveLineMax(data->MoveLineMax.x, data->MoveLineMax.y);
    RealizationElementEnd();
}

void SetMoveLineMaxCharacterAction::Withdraw() {
    // The cap is read from the common data when the element stops, not remembered from its start.
    const engine::Vector2 common = CommonData::Current().MoveLineMax;
    if (CharacterActionControl* c = Character()) c->SetMoveLineMax(common.x, common.y);
}

void SetProhibitAxesCharacterAction::Apply(CharacterActionControl& c) {
    // The old flags must be saved before the overwrite below, because Undo writes back exactly
    // these three.
    isoldx = c.IsProhibitX;
    isoldy = c.IsProhibitY;
    isoldz = c.IsProhibitZ;
    c.IsProhibitX = data->IsProhibitX;
    c.IsProhibitY = data->IsProhibitY;
    c.IsProhibitZ = data->IsProhibitZ;
    // Comes after the flags so that the target is worked out under the new ones.
    c.UpdateTargetPos(true);
}

void SetProhibitAxesCharacterAction::Undo(CharacterActionControl& c) {
    c.IsProhibitX = isoldx;
    c.IsProhibitY = isoldy;
    c.IsProhibitZ = isoldz;
}

void DirctDieCharacterAction::RealizationElement() {
    // The teardown recycles this action and empties the character's bus: nothing passes on.
    const engine::Ref<CharacterActionControl> who = mSoldierContr;
    // Works through the local reference, since the action's own members may be reset by the time
    // this returns.
    if (CharacterActionControl* c = who.get()) c->DestroyDic();
    // Asked again because DestroyDic may have ended the character; the manager is called only if
    // it still exists.
    if (CharacterActionControl* c = who.get()) BattleEnemyManager::Instance().RemoveEnemy(c);
}
