#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"

/// The timing the area, camp and kind checks share: `CheckCount` 1 is one pass; 2 or
/// more gives that many passes, the first at once and the others `CheckSpaceTime` apart
/// on the bullet's frames; 0 or less repeats until the element stops or its bullet
/// ends. The element passes on after its first pass. `TAction` gives `BeginChecks` (the
/// state of this use), `CheckPass` and, optionally, `AfterSinglePass`.
template <class TAction, class TData>
class SelectRepeatSkillAction : public BattleSkillActionBase<TAction, TData> {
public:
    /// Seconds since the last pass.
    float m_curTime = 0;
    /// Passes counted.
    float m_curCount = 0;
    /// Running time; kept, nothing reads it.
    float m_curAllTime = 0;

protected:
    void RealizationElement() override {
        auto& self = static_cast<TAction&>(*this);
        self.BeginChecks();
        if (this->data->CheckCount == 1) {
            self.CheckPass();
            self.AfterSinglePass();
        } else if (BattleSkillBulletControl* bullet = this->Bullet()) {
            m_curCount = 0;
            m_curAllTime = 0;
            m_curTime = this->data->CheckSpaceTime;
            bullet->UpdateAction.Remove(this, &SelectRepeatSkillAction::OnUpdate);
            OnUpdate();
            // A handler of the first pass may have stopped the element already.
            if (this->isRealization) bullet->UpdateAction.Add(this, &SelectRepeatSkillAction::OnUpdate);
        }
        this->RealizationElementEnd();
    }
    // A stopped check checks no more: the hook comes off whichever kind it is.
    void OnStop(bool) override {
        m_curTime = 0;
        m_curCount = 0;
        Unhook();
    }
    void AfterSinglePass() {}

    void Unhook() {
        if (BattleSkillBulletControl* bullet = this->Bullet())
            bullet->UpdateAction.Remove(this, &SelectRepeatSkillAction::OnUpdate);
    }

private:
    void OnUpdate() {
        const float dt = engine::Time::deltaTime();
        m_curTime += dt;
        m_curAllTime += dt;
        if (m_curTime < this->data->CheckSpaceTime) return;
        static_cast<TAction&>(*this).CheckPass();
        m_curTime = 0;
        if (this->data->CheckCount < 1) return;
        if (++m_curCount >= static_cast<float>(this->data->CheckCount)) Unhook();
    }
};
