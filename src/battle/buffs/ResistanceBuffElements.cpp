/*
 * Guards a host in two ways: through the states it refuses and through filters on its hits. The
 * state actions turn the configured numbers into CharacterState values; one adds resistances and
 * remembers which are its own, the other listens for a refusal and then ends its step. The hurt
 * actions return the damage, lowered where their condition holds, and report each hit to the
 * host's ExComHurt if there is one.
 */
#include "battle/buffs/ResistanceBuffElements.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/characters/CharacterActionControl.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/characters/PlayerContr.h"
#include "config/SkillBaseConfig.h"

using namespace BuffElementValues;

namespace {

std::vector<CharacterState> States(const std::vector<int>& numbers, const BuffElementDataBase& element) {
    std::vector<CharacterState> out;
    for (int n : numbers)
        if (auto s = State(n, element)) out.push_back(*s);
    return out;
}

bool Holds(const std::vector<CharacterState>& list, CharacterState s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::shared_ptr<ExComHurt> HurtNumbers(CharacterContrBase* h) {
    auto* c = dynamic_cast<CharacterActionControl*>(h);
    return c ? c->exComHurt.lock() : nullptr;
}

std::string RatioText(float ratio) { return AbsPct(ratio) + "%"; }

}  // namespace

void ResistanceStateBuffAction::Apply(CharacterContrBase& h) {
    resistanceStateList.clear();
    for (CharacterState s : States(data->State, *data)) {
        // Also covers a state listed twice: once the first pass has added it, the second skips it,
        // so Undo removes it once.
        if (Holds(h.resistanceStateList, s)) continue;
        const std::size_t before = h.resistanceStateList.size();
        h.AddResistanceState(s);
        // A dead host refuses it: then there is nothing of ours to take back.
        if (h.resistanceStateList.size() > before) resistanceStateList.push_back(s);
    }
}

void ResistanceStateBuffAction::Undo(CharacterContrBase& h) {
    for (CharacterState s : resistanceStateList) h.RemoveResistanceState(s);
    resistanceStateList.clear();
}

void CheckResistanceStateBuffAction::RealizationElement() {
    characterContr = Host(HangContr());
    CharacterContrBase* h = characterContr.get();
    if (!h) return;
    // Filled before subscribing, because the handler compares against this list.
    states = States(data->State, *data);
    subscription = h->OnResistanceState.Add([this](CharacterState s) { OnResistanceState(s); });
}

void CheckResistanceStateBuffAction::OnResistanceState(CharacterState state) {
    if (!Holds(states, state)) return;
    // Unsubscribing first keeps a second refusal from ending the step again.
    Unsubscribe();
    RealizationElementEnd();
}

void CheckResistanceStateBuffAction::Unsubscribe() {
    if (CharacterContrBase* h = characterContr.get()) h->OnResistanceState.Remove(subscription);
    subscription = {};
}

void CheckResistanceStateBuffAction::OnRecovery() {
    // Has to run while characterContr is still set, since Unsubscribe reaches the delegate through
    // it.
    Unsubscribe();
    characterContr = nullptr;
    states.clear();
}

template <class TData, class TAction>
void HurtRatioBuffData<TData, TAction>::SetDataLevel(const BuffElementDataBase& database) {
    Ratio = static_cast<const TData&>(database).Ratio;
    AddText(*this, RatioText(Ratio));
}
// SetDataLevel is defined in this source file, so each kind needs its instantiation here to link.
template struct HurtRatioBuffData<ResistanceMassiveHurtBuffData, ResistanceMassiveHurtBuffAction>;
template struct HurtRatioBuffData<ResistanceNormalHurtBuffData, ResistanceNormalHurtBuffAction>;

template <class TAction, class TData>
bool HurtRatioBuffAction<TAction, TData>::Accepts(CharacterContrBase& h) const {
    return dynamic_cast<CharacterActionControl*>(&h) != nullptr;
}
template class HurtRatioBuffAction<ResistanceMassiveHurtBuffAction, ResistanceMassiveHurtBuffData>;
template class HurtRatioBuffAction<ResistanceNormalHurtBuffAction, ResistanceNormalHurtBuffData>;

std::int64_t ResistanceMassiveHurtBuffAction::Defense(std::int64_t damage, CharacterContrBase*, int) {
    CharacterContrBase* h = host.get();
    if (!h) return damage;
    // With a Ratio of 0.1 and 1005 maximum HP the cap is 101: a hit of 150 becomes 101, one of 101
    // passes unchanged. The sign of Ratio does not matter.
    const float cap = std::ceil(std::fabs(data->Ratio) * static_cast<float>(h->MaxHp()));
    const auto heavy = static_cast<float>(damage) > cap;
    if (auto numbers = HurtNumbers(h)) numbers->SetMassiveHurtActive(heavy);
    return heavy ? static_cast<std::int64_t>(cap) : damage;
}

std::int64_t ResistanceNormalHurtBuffAction::Defense(std::int64_t damage, CharacterContrBase* attacker, int id) {
    const SkillBaseConfig* row = dynamic_cast<PlayerContr*>(attacker) ? SkillBaseConfig::GetConfigByID(id) : nullptr;
    const bool normal = row && row->IsNormalAttack == 1;
    // Reported for other hits too, so the mark of an earlier normal attack does not linger.
    if (auto numbers = HurtNumbers(host.get())) numbers->SetNormalHurt(normal);
    if (!normal) return damage;
    // A Ratio of 0.3 turns 200 into 140; the min keeps a Ratio above 1 from making the damage
    // negative.
    return damage - std::min(damage, CharacterContrBase::Round(data->Ratio * static_cast<float>(damage)));
}
