#pragma once
#include <string>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Elements that place the character, set the rules of its own walking, or end it at once.

class RandomPosCharacterAction;
/// Puts the character at a random world point of `Area` (z 0), bounds included.
struct RandomPosCharacterData : CharacterElementData<RandomPosCharacterData, RandomPosCharacterAction> {
    static constexpr const char* KindName = "RandomPosCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Area", self.Area);
    }
    engine::Rect Area;
};
class RandomPosCharacterAction : public BehaviourOnceAction<RandomPosCharacterAction, RandomPosCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class SetPosCharacterAction;
/// Puts the character at `Pos` (world) and lets it choose its goal again from there.
struct SetPosCharacterData : CharacterElementData<SetPosCharacterData, SetPosCharacterAction> {
    static constexpr const char* KindName = "SetPosCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Pos", self.Pos);
    }
    engine::Vector3 Pos{35, -9, 0};
};
class SetPosCharacterAction : public BehaviourOnceAction<SetPosCharacterAction, SetPosCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class SetPathTransCharacterAction;
/// Puts an object of the character (or of the battle scene) under another one, with a
/// local placement. Not undone.
struct SetPathTransCharacterData : CharacterElementData<SetPathTransCharacterData, SetPathTransCharacterAction> {
    static constexpr const char* KindName = "SetPathTransCharacterData";
    static constexpr const char* MissingError = "策划数据错误: SetPathTransCharacterData 找不到 {0}, 已跳过";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("isUseWordPath", self.isUseWordPath);
        io("Path", self.Path);
        io("isUseWordParent", self.isUseWordParent);
        io("Parent", self.Parent);
        io("LocalPos", self.LocalPos);
        io("LocalAngle", self.LocalAngle);
        io("LocalScale", self.LocalScale);
    }
    /// `Path` starts at the battle scene's root instead of the character.
    bool isUseWordPath = false;
    /// Names separated by "/"; empty for the start object itself.
    std::string Path;
    bool isUseWordParent = false;
    std::string Parent;
    engine::Vector3 LocalPos;
    /// Euler angles in degrees.
    engine::Vector3 LocalAngle;
    /// A file without it keeps the object's size rather than shrinking it to nothing.
    engine::Vector3 LocalScale = engine::Vector3::one();
};
class SetPathTransCharacterAction : public BehaviourOnceAction<SetPathTransCharacterAction, SetPathTransCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class SetMoveLineMaxCharacterAction;
/// Caps the largest x and y the character's own walking reaches once it has been seen;
/// stopping restores the common cap.
struct SetMoveLineMaxCharacterData
    : CharacterElementData<SetMoveLineMaxCharacterData, SetMoveLineMaxCharacterAction> {
    static constexpr const char* KindName = "SetMoveLineMaxCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("MoveLineMax", self.MoveLineMax);
    }
    engine::Vector2 MoveLineMax{17, 45};
};
class SetMoveLineMaxCharacterAction
    : public BehaviourElementAction<SetMoveLineMaxCharacterAction, SetMoveLineMaxCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;
};

class SetMoveStateCharacterAction;
/// Adds a move stop (`IsStopMove`) or lifts one, for good.
struct SetMoveStateCharacterData : CharacterElementData<SetMoveStateCharacterData, SetMoveStateCharacterAction> {
    static constexpr const char* KindName = "SetMoveStateCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsStopMove", self.IsStopMove);
    }
    bool IsStopMove = false;
};
class SetMoveStateCharacterAction : public BehaviourOnceAction<SetMoveStateCharacterAction, SetMoveStateCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.IsStopMove(data->IsStopMove); }
};

class SetProhibitAxesCharacterAction;
/// Sets the axes on which the character keeps its own coordinate; stopping restores them.
struct SetProhibitAxesCharacterData
    : CharacterElementData<SetProhibitAxesCharacterData, SetProhibitAxesCharacterAction> {
    static constexpr const char* KindName = "SetProhibitAxesCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsProhibitX", self.IsProhibitX);
        io("IsProhibitY", self.IsProhibitY);
        io("IsProhibitZ", self.IsProhibitZ);
    }
    bool IsProhibitX = false, IsProhibitY = true, IsProhibitZ = true;
};
class SetProhibitAxesCharacterAction
    : public BehaviourUndoAction<SetProhibitAxesCharacterAction, SetProhibitAxesCharacterData> {
public:
    bool isoldx = false, isoldy = false, isoldz = false;

protected:
    void Apply(CharacterActionControl& c) override;
    void Undo(CharacterActionControl& c) override;
};

class DirctDieCharacterAction;
/// Removes the character from the battle at once, without a death animation.
struct DirctDieCharacterData : CharacterElementData<DirctDieCharacterData, DirctDieCharacterAction> {
    static constexpr const char* KindName = "DirctDieCharacterData";
};
class DirctDieCharacterAction : public BehaviourElementAction<DirctDieCharacterAction, DirctDieCharacterData> {
protected:
    void RealizationElement() override;
};
