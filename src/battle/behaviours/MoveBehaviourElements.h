#pragma once
#include <memory>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/math/Vector3.h"

// Elements that move the character themselves while they hold its movement: a straight
// move over a distance, a fall to a random height, and a fall that stands in for the
// death animation.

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
class MoveCharacterAction : public BehaviourElementAction<MoveCharacterAction, MoveCharacterData> {
public:
    /// The character's move direction when the move began; handed back with the movement.
    engine::Vector3 oldDirc;
    float curMoveDis = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void Step();
    FrameHandler step;
    bool holding = false;
};

/// A fall straight down at `speed` units per second from `orgPos` to `targetY`.
struct FallToHeight {
    float targetY = 0;
    engine::Vector3 orgPos;
    /// Moves `who` one frame of the fall; true when it has landed.
    bool Step(engine::Transform& who, float speed, float deltaTime);
};

class DropCharacterAction;
/// Falls to a random height in [`ToMinY`, `ToMaxY`] at `SpeedTime` units per second, then
/// walks again; passes on at landing with `IsEndNext`, else at once.
struct DropCharacterData : CharacterElementData<DropCharacterData, DropCharacterAction> {
    static constexpr const char* KindName = "DropCharacterData";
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
class DropCharacterAction : public BehaviourElementAction<DropCharacterAction, DropCharacterData> {
public:
    float targetY = 0;
    engine::Vector3 orgPos;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void Step();
    FrameHandler step;
    bool holding = false;
};

class DropDieCharacterAction;
/// Stands in for the death animation: a character that dies in the air falls to a random
/// height first and plays its death there; one on the ground plays it at once.
struct DropDieCharacterData : CharacterElementData<DropDieCharacterData, DropDieCharacterAction> {
    static constexpr const char* KindName = "DropDieCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("ToMinY", self.ToMinY);
        io("ToMaxY", self.ToMaxY);
        io("SpeedTime", self.SpeedTime);
        io("IsEndNext", self.IsEndNext);
    }
    float ToMinY = 0, ToMaxY = 0;
    float SpeedTime = 0;
    bool IsEndNext = false;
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
