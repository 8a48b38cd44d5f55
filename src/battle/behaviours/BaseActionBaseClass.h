#pragma once

class CharacterActionControl;

/// An action bound to a character by `Inite`. Nothing in the battle creates one; they
/// carry no behaviour.
class BaseActionBaseInterface {
public:
    virtual ~BaseActionBaseInterface() = default;
    virtual void Inite(CharacterActionControl* control) = 0;
};

class BaseActionBaseClass : public BaseActionBaseInterface {
public:
    void Inite(CharacterActionControl* control) override { actionControl = control; }

    CharacterActionControl* actionControl = nullptr;
};

class MoveAction : public BaseActionBaseClass {};
