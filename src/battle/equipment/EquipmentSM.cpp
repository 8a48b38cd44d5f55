/*
 * Runs a list of states as one machine. Start installs them all and points m_cur at the first,
 * Update walks on from there each frame, and a leaving state moves m_cur through JumpTo, which
 * calls End when the index falls outside the list.
 */
#include "battle/equipment/EquipmentSM.h"

#include <string>

#include "battle/equipment/EquipmentS.h"
#include "data/battledata/EquipmentAction.h"
#include "framework/Log.h"

void EquipmentSM::Start(EquipmentAction& action) {
    action_ = &action;
    loopReported_ = false;
    m_cur = 0;
    for (const auto& s : m_states) s->Install(&action, this);
}

void EquipmentSM::End() {
    // End can be reached from inside Update through OnLeave; the negative m_cur is what stops that
    // loop.
    m_cur = -1;
    for (const auto& s : m_states) s->Uninstall();
}

void EquipmentSM::Pause() {
    for (const auto& s : m_states) s->Pause();
}

void EquipmentSM::Resume() {
    for (const auto& s : m_states) s->Resume();
}

void EquipmentSM::Update() {
    std::size_t leaves = 0;
    while (m_cur >= 0) {
        if (static_cast<std::size_t>(m_cur) >= m_states.size()) return;
        EquipmentS& s = *m_states[static_cast<std::size_t>(m_cur)];
        if (!s.m_isEnter) {
            s.m_isEnter = true;
            s.m_isPause = false;
            s.OnEnter();
        }
        if (!s.Condition()) {
            if (s.m_isEnter && !s.m_isPause) s.OnUpdate();
            return;
        }
        // With 3 states, three leaves in one frame pass and a fourth stops here, before OnLeave,
        // so the state stays entered and is tested again next frame.
        if (++leaves > m_states.size()) {
            if (!loopReported_) {
                loopReported_ = true;
                const std::string where = action_ ? action_->source : std::string();
                Log::Error("策划数据错误: " + where + " 的装备状态机一帧内离开状态超过 " +
                               std::to_string(m_states.size()) + " 次, 状态循环, 本帧停在状态 " +
                               std::to_string(m_cur),
                           LogColor::red);
            }
            return;
        }
        s.OnLeave();
        // Cleared after OnLeave, so a state that jumps to itself is entered afresh.
        s.m_isEnter = false;
        s.m_isPause = true;
    }
}

void EquipmentSM::JumpTo(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_states.size())
        End();
    else
        m_cur = index;
}
