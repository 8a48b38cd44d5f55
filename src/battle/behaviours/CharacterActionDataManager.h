#pragma once

class CharacterActionControl;

/// A character's behaviour runner, as the character holds it.
class CharacterActionDataManager {
public:
    virtual ~CharacterActionDataManager() = default;
    /// Takes the character's behaviour graph for its level; without one the character has
    /// no behaviours until its next initialisation.
    virtual void IniteData(CharacterActionControl* characterContr) = 0;
    /// Starts every element of the graph; the character raises `Inite` afterwards.
    virtual void StartAction() = 0;
    /// Recycles the elements and hands the graph copy back.
    virtual void RecoveryDestroy() = 0;
    /// Stops the element at `aIndex` of the message list (`aType` 1) or the order list (0).
    virtual void StopActionElement(int aIndex, int aType, bool IsToNext) = 0;
};
