/*
 * Moves a character frame by frame, along a line or down to a height, and then gives its walking
 * back. The plain move and the drop run as frame steps between Hold and Release. The death fall
 * cannot, so it leaves a function on the character that plays the death at once or starts a
 * routine for the fall. Both falls share the arithmetic of FallToHeight, which works from its own
 * stored position.
 */
#include "battle/behaviours/MoveBehaviourElements.h"

#include "battle/characters/CharacterActionControl.h"
#include "data/CommonData.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace {

constexpr engine::Vector3 Down{0, -1, 0};
// The direction handed back after a fall, whichever way the character walked before.
constexpr engine::Vector3 Left{-1, 0, 0};

}  // namespace

void MoveCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    curMoveDis = 0;
    // Read before Hold sends the new direction to the character, or the old one would be lost.
    oldDirc = c->MoveDirc();
    Hold(*c, data->MoveDirc, data->MoveSpeed);
}

void MoveCharacterAction::Step() {
    CharacterActionControl* c = Character();
    if (!c) return;
    const float d = data->MoveSpeed * engine::Time::deltaTime();
    const engine::Vector3 dir = data->MoveDirc.normalized();
    engine::Transform* t = c->transform();
    // The last frame covers only the rest: with MoveDis 1 and frames of 0.4, two full steps reach
    // 0.8 and the third moves 0.2.
    if (curMoveDis + d < data->MoveDis) {
        t->SetPosition(t->position() + dir * d);
        curMoveDis += d;
        return;
    }
    t->SetPosition(t->position() + dir * (data->MoveDis - curMoveDis));
    curMoveDis = data->MoveDis;
    // The movement goes back first, so whatever the pass-on starts finds it free.
    Release(oldDirc);
    RealizationElementEnd();
}

void MoveCharacterAction::Withdraw() {
    // After an arrival nothing is held any more, so this does not touch the character's direction
    // a second time.
    Release(oldDirc);
    curMoveDis = 0;
}

bool FallToHeight::Step(engine::Transform& who, float speed, float deltaTime) {
    const float d = speed * deltaTime;
    // Landing snaps to targetY instead of overshooting: from 1 to 0 in steps of 0.4 the heights
    // are 0.6, 0.2, 0. A target at or above the start is reached in the first step.
    if (orgPos.y - d <= targetY) {
        who.SetPosition({orgPos.x, targetY, orgPos.z});
        return true;
    }
    orgPos.y -= d;
    who.SetPosition(orgPos);
    return false;
}

void DropCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    targetY = engine::Random::Range(data->ToMinY, data->ToMaxY);
    Hold(*c, Down, data->SpeedTime);
    orgPos = c->transform()->position();
    // Exactly one of this line and the landing in Step passes on; here the fall still goes on
    // afterwards.
    if (!data->IsEndNext) RealizationElementEnd();
}

void DropCharacterAction::Step() {
    CharacterActionControl* c = Character();
    if (!c) return;
    FallToHeight fall{targetY, orgPos};
    const bool landed = fall.Step(*c->transform(), data->SpeedTime, engine::Time::deltaTime());
    // Without copying the position back, the next frame would start from the same height again and
    // the fall would not progress.
    orgPos = fall.orgPos;
    if (!landed) return;
    Release(Left);
    if (data->IsEndNext) RealizationElementEnd();
}

void DropCharacterAction::Withdraw() { Release(Left); }

/// The death function of one use, bound to its own copy of the binding.
struct DropDieCharacterAction::Fall {
    std::shared_ptr<DropDieCharacterData> data;
    engine::Ref<CharacterActionControl> who;
    FallToHeight fall;
    // Lets Withdraw tell a fall under way from a use still waiting for the death.
    engine::RoutineHandle routine;

    void PassOn() const {
        // Broadcasts on the character directly, since the element may already be recycled; a
        // negative NextActionMsg sends nothing.
        if (CharacterActionControl* c = who.get(); c && data->IsEndNext && data->NextActionMsg >= 0)
            c->BroadcastListening(data->NextActionMsg);
    }
    void OnDie(const std::shared_ptr<Fall>& self) {
        CharacterActionControl* c = who.get();
        if (!c) return;
        if (c->transform()->position().y <= CommonData::Current().EnemyDiMaxPosY) {
            c->PlayDieAni();
            PassOn();
            return;
        }
        fall.targetY = engine::Random::Range(data->ToMinY, data->ToMaxY);
        c->MoveRentSet(true, Down, data->SpeedTime);
        fall.orgPos = c->transform()->position();
        // A dead character's own frame no longer runs its hooks, so the fall keeps its own.
        routine = engine::Routines::Start(c, Falling(self));
    }
    // Static, with the pointer taken by value, so the coroutine frame itself keeps the Fall alive;
    // a member coroutine would hold only a bare this.
    static engine::Routine Falling(std::shared_ptr<Fall> self) {
        for (;;) {
            co_await engine::NextFrame{};
            CharacterActionControl* c = self->who.get();
            if (!c) co_return;
            if (!self->fall.Step(*c->transform(), self->data->SpeedTime, engine::Time::deltaTime())) continue;
            c->PlayDieAni();
            c->MoveRentSet(false, Left, c->Speed());
            self->PassOn();
            co_return;
        }
    }
};

namespace {

/// What the character's death calls; its owner is known, so a use removes only its own.
struct DropDieCall {
    std::shared_ptr<DropDieCharacterAction::Fall> fall;
    void operator()() const { fall->OnDie(fall); }
};

}  // namespace

void DropDieCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    fall = std::make_shared<Fall>();
    fall->data = data;
    fall->who = engine::Ref<CharacterActionControl>(c);
    c->CustomDieFunc = DropDieCall{fall};
    if (!data->IsEndNext) RealizationElementEnd();
}

void DropDieCharacterAction::Withdraw() {
    CharacterActionControl* c = Character();
    if (!c || !fall) return;
    // target answers null for a function of another type, and comparing the falls spares one that
    // a different use installed.
    const auto* mine = c->CustomDieFunc.target<DropDieCall>();
    if (mine && mine->fall == fall) c->CustomDieFunc = nullptr;
    // A fall under way belongs to the death now; only a waiting use gives the movement back.
    if (!engine::Routines::IsRunning(fall->routine)) c->MoveRentSet(false, Left, c->Speed());
    // Drops only this element's share; a running routine holds its own. A second Withdraw then
    // returns early.
    fall.reset();
}
