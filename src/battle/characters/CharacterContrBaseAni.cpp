// Animation switching and the delay table of every character.
#include <algorithm>

#include "battle/characters/CharacterContrBase.h"
#include "framework/Log.h"

// With AniSuffix "_2", "idle" becomes "idle_2" when the skeleton has that animation. Without it,
// or without a skeleton, the plain name is stored unchecked.
void CharacterContrBase::ChangeIdleAni(const std::string& name, bool isImmediately) {
    if (name == curIdleAni) return;
    engine::SkeletonPlayer* sk = SkAni();
    curIdleAni = sk && sk->HasAnimation(name + AniSuffix) ? name + AniSuffix : name;
    if (isImmediately) PlayIdleAni();
}

// Stricter than idle and die: the name is stored only if the skeleton has it, otherwise the
// previous walk stays and isImmediately replays that one.
void CharacterContrBase::ChangeWalkAni(const std::string& name, bool isImmediately) {
    if (name == curWalkAni) return;
    engine::SkeletonPlayer* sk = SkAni();
    const std::string chosen = sk && sk->HasAnimation(name + AniSuffix) ? name + AniSuffix : name;
    if (sk && sk->HasAnimation(chosen)) curWalkAni = chosen;
    if (isImmediately) PlayWalkAni();
}

void CharacterContrBase::ChangeDieAni(const std::string& name, bool isImmediately) {
    if (name == curDieAni) return;
    engine::SkeletonPlayer* sk = SkAni();
    curDieAni = sk && sk->HasAnimation(name + AniSuffix) ? name + AniSuffix : name;
    if (isImmediately) PlayDieAni();
}

void CharacterContrBase::ChangeAniSkin(const std::string& name) {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk) return;
    sk->SetSkin(name);
    // Listeners hear the requested name, whether or not the skeleton took it.
    if (OnChangeSkin) OnChangeSkin(name);
}

// Blocks are counted, so two calls with false need two with true before idle is free again. A
// surplus true at zero is ignored, yet PlayIdleAni is still called.
void CharacterContrBase::IsCanPlayIdle(bool can) {
    if (!can)
        ++idleStopNum;
    else if (idleStopNum > 0)
        --idleStopNum;
    isCanPlayIdle = idleStopNum == 0;
    PlayIdleAni();
}

void CharacterContrBase::IsCanPlayWalk(bool can, bool) {
    if (!can)
        ++walkStopNum;
    else if (walkStopNum > 0)
        --walkStopNum;
    isCanPlayWalk = walkStopNum == 0;
    PlayWalkAni();
}

void CharacterContrBase::IsCanPlayWalkAndIdle(bool isWalk, bool isIdle) {
    IsCanPlayIdle(isIdle);
    IsCanPlayWalk(isWalk, false);
}

void CharacterContrBase::AddDelayFunc(float time, const DelayFunc& fn) {
    if (!fn || !*fn) return;
    if (time <= 0) {
        (*fn)();
        return;
    }
    // Compares handles, not what they call: the same handle is refused while it waits and keeps
    // its first due time.
    const auto listed = [&](const auto& e) { return e.first == fn; };
    if (std::any_of(m_DelayFunc.begin(), m_DelayFunc.end(), listed)) {
        Log::Debug("当前延迟跟新方法已经注册", LogColor::green);
        return;
    }
    m_DelayFunc.emplace_back(fn, CurTime + time);
}

void CharacterContrBase::RemoveDelayFunc(const DelayFunc& fn) {
    auto it = std::find_if(m_DelayFunc.begin(), m_DelayFunc.end(), [&](const auto& e) { return e.first == fn; });
    if (it != m_DelayFunc.end()) m_DelayFunc.erase(it);
}

// Runs at most one callback per call, the first due in table order rather than the earliest due.
// Entries of a dead character stay listed but do not run.
void CharacterContrBase::UpdateDelayFunc() {
    if (isDead() || m_DelayFunc.empty()) return;
    auto it = std::find_if(m_DelayFunc.begin(), m_DelayFunc.end(), [&](const auto& e) { return e.second <= CurTime; });
    if (it == m_DelayFunc.end()) return;
    // Taken off first: the callback may add itself again or clear the table.
    const DelayFunc fn = it->first;
    m_DelayFunc.erase(it);
    (*fn)();
}
