#pragma once
#include <string>

#include "data/json/JsonCodec.h"

class EquipmentAction;
class EquipmentSM;

/// The base of every equipment state: one step of an equipment machine. A state holds
/// its action and machine only between the machine's start and end; both own it, so
/// the references never outlive them. Main thread only.
class EquipmentS {
public:
    virtual ~EquipmentS() = default;

    /// Reads the members the file gives; a member of the wrong kind throws the JSON
    /// library's type error and the state is skipped. Kinds read their base's first.
    virtual void Read(const data::JsonValue& json, const std::string& source);

    /// Whether the state is left; tested first in the frame it is entered.
    virtual bool Condition() { return true; }
    virtual void OnInstall() {}
    virtual void OnUninstall() {}
    virtual void OnEnter() {}
    /// Moves the machine on: to `m_next`, or to the next state when it is -1. A kind
    /// that overrides it still calls it.
    virtual void OnLeave();
    virtual void OnUpdate() {}
    virtual void OnPause() {}
    virtual void OnResum() {}

    void Install(EquipmentAction* action, EquipmentSM* sm);
    void Uninstall();
    bool IsEnter() const { return m_isEnter; }
    void Enter();
    void Leave();
    /// Only while entered and not paused.
    void Update();
    void Pause();
    void Resume();

    /// The state that follows in the machine's list; -1 for the next one.
    int m_next = -1;
    bool m_isEnter = false;
    bool m_isPause = true;
    EquipmentAction* m_equipmentAction = nullptr;
    EquipmentSM* m_sm = nullptr;
};
