#pragma once
#include <memory>
#include <utility>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/math/Vector3.h"

// Elements that move the character themselves while they hold its movement: a straight
// move over a distance, a fall to a random height, and a fall that stands in for the
// death animation.

/// A kind that holds the character's movement and moves the character itself, one
/// `Step` a frame, until it hands the movement back.
template <class TAction, class TData>
class BehaviourMoveAction : public BehaviourElementAction<TAction, TData> {
protected:
    virtual void Step() = 0;
    /// Takes the movement (`dir` at `speed`) and starts stepping; stepping twice at once
    /// would land twice a frame.
    void Hold(CharacterActionControl& c, engine::Vector3 dir, float speed) {
        c.MoveRentSet(true, dir, speed);
        holding = true;
        this->RemoveFrame(Stepper());
        this->AddFrame(Stepper());
    }
    /// Stops stepping and hands the movement back, walking along `dir`. Only a move in
    /// progress holds the movement: giving back what another element holds would end
    /// that element's move.
    void Release(engine::Vector3 dir) {
        CharacterActionControl* c = this->Character();
        if (c && std::exchange(holding, false)) c->MoveRentSet(false, dir, c->Speed());
        this->RemoveFrame(Stepper());
    }

private:
    const auto& Stepper() { return this->Frame(step, &BehaviourMoveAction::Step); }
    typename BehaviourElementAction<TAction, TData>::FrameHandler step;
    bool holding = false;
};

class MoveCharacterAction;
/// Moves the character `MoveDis` along `MoveDirc` at `MoveSpeed`; passes on at arrival.
struct MoveCharacterData : CharacterElementData<MoveCharacterData, MoveCharacterAction> {
    static constexpr const char* KindName = "MoveCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("MoveDirc", self.MoveDirc);
        io("MoveSpeed", self.MoveSpeed);
        io("MoveDis", self.MoveDis);
    }
    /// Normalised when used.
    engine::Vector3 MoveDirc{0, -1, 0};
    /// Units per second.
    float MoveSpeed = 1;
    float MoveDis = 20;
};
class MoveCharacterAction : public BehaviourMoveAction<MoveCharacterAction, MoveCharacterData> {
public:
    /// The character's move direction when the move began; handed back with the movement.
    engine::Vector3 oldDirc;
    float curMoveDis = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void Step() override;
};

/// A fall straight down at `speed` units per second from `orgPos` to `targetY`.
struct FallToHeight {
    float targetY = 0;
    engine::Vector3 orgPos;
    /// Moves `who` one frame of the fall; true when it has landed.
    bool Step(engine::Transform& who, float speed, float deltaTime);
};

/// The fields of the two falls: to a random height in [`ToMinY`, `ToMaxY`] at
/// `SpeedTime` units per second, passing on at landing with `IsEndNext`, else at once.
template <class TData, class TAction>
struct FallCharacterData : CharacterElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("ToMinY", self.ToMinY);
        io("ToMaxY", self.ToMaxY);
        io("SpeedTime", self.SpeedTime);
        io("IsEndNext", self.IsEndNext);
    }
    float ToMinY = 0, ToMaxY = 0;
    /// Units per second.
    float SpeedTime = 0;
    bool IsEndNext = false;
};

class DropCharacterAction;
/// Falls, then walks again.
struct DropCharacterData : FallCharacterData<DropCharacterData, DropCharacterAction> {
    static constexpr const char* KindName = "DropCharacterData";
};
class DropCharacterAction : public BehaviourMoveAction<DropCharacterAction, DropCharacterData> {
public:
    float targetY = 0;
    engine::Vector3 orgPos;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void Step() override;
};

class DropDieCharacterAction;
/// Stands in for the death animation: a character that dies in the air falls to a random
/// height first and plays its death there; one on the ground plays it at once.
struct DropDieCharacterData : FallCharacterData<DropDieCharacterData, DropDieCharacterAction> {
    static constexpr const char* KindName = "DropDieCharacterData";
};
class DropDieCharacterAction : public BehaviourElementAction<DropDieCharacterAction, DropDieCharacterData> {
public:
    struct Fall;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    /// The fall this use put on the character's death; it keeps its own data and character,
    /// since the death recycles the behaviours before it calls the function.
    std::shared_ptr<Fall> fall;
};
