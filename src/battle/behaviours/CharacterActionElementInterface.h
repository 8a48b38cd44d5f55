#pragma once
#include <memory>

class CharacterActionControl;

/// One behaviour element at work for one character, as the runner holds it. Actions are
/// pooled per element kind; the runner owns one from its start to its recycling.
class CharacterActionElementInterface : public std::enable_shared_from_this<CharacterActionElementInterface> {
public:
    virtual ~CharacterActionElementInterface() = default;
    /// Listens on the character's bus for the element's start id. `aCurIndex` is the
    /// element's place in its list, `aListType` the list: 1 the message list, 0 the order list.
    virtual void StartAction(CharacterActionControl* aCharacterContr, int aCurIndex, int aListType) = 0;
    /// Withdraws everything the action waits on, undoes a realised action's work without
    /// passing on, and returns the action to its kind's pool.
    virtual void RecoveryDestroy() = 0;
    /// Ends the element's work; with `IsToNext` it then passes on.
    virtual void StopAction(bool IsToNext) = 0;
    virtual int CurIndex() const = 0;
    virtual int ActionType() const = 0;
};
