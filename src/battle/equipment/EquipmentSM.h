#pragma once
#include <memory>
#include <vector>

class EquipmentAction;
class EquipmentS;

/// One equipment machine: its states run one at a time, and a state whose condition
/// holds hands over to the next within the same frame. Main thread only.
class EquipmentSM {
public:
    std::vector<std::shared_ptr<EquipmentS>> m_states;
    /// The current state; -1 once ended.
    int m_cur = -1;

    /// From the first state, every state installed with the action and this machine.
    void Start(EquipmentAction& action);
    /// Ends the machine: every state uninstalled.
    void End();
    void Pause();
    void Resume();
    /// One frame: enters, tests and leaves states until one stays, which is updated.
    /// A frame that would leave more states than the machine has is a data loop: it is
    /// logged once for the designers and the walk waits for the next frame.
    void Update();
    void Next() { JumpTo(m_cur + 1); }
    /// Outside the list the machine ends.
    void JumpTo(int index);

private:
    EquipmentAction* action_ = nullptr;
    bool loopReported_ = false;
};
