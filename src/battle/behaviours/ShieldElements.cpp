/*
 * Filters a character's incoming damage: each OnDefense takes a hit and returns what is left of
 * it. The shield adds what it absorbs to curDefensive and leaves through Spent once that reaches
 * MaxDefensive. The HP guard waits for the first hit that would cross its floor, cuts it down and
 * stops. Withdraw takes either filter off again.
 */
#include "battle/behaviours/ShieldElements.h"

#include <algorithm>

void AddShieldCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    curDefensive = 0;
    // A share becomes points once, from the HP at this moment: MaxPre 0.25 at 1000 HP gives 250,
    // whatever the HP does later.
    if (data->UsePre)
        MaxDefensive = data->MaxPre == -1 ? -1 : CharacterContrBase::Round(data->MaxPre * static_cast<float>(c->HP()));
    else
        MaxDefensive = data->MaxDefensive;
    Show(MaxDefensive, MaxDefensive);
    c->AddDefenseCallBack(Defense(filter, &AddShieldCharacterAction::OnDefense));
    // Hooked before passing on, so a chain that stops this element takes the filter off too.
    if (MaxDefensive == -1) {
        curDefensive = -2;
        RealizationElementEnd();
    }
}

std::int64_t AddShieldCharacterAction::OnDefense(std::int64_t damage, CharacterContrBase*, int) {
    if (!data) return damage;
    const bool limited = MaxDefensive != -1;
    // A shield of size 0 ends here on its first hit, which passes whole.
    if (limited && curDefensive >= MaxDefensive) {
        Spent();
        return damage;
    }
    std::int64_t amount = data->UsePre ? CharacterContrBase::Round(data->OneDefensivePre * static_cast<float>(damage))
                                       : data->OneDefensive;
    // Read before Spent() can pass on, so the display step below no longer needs data.
    const bool showUI = data->isShowUI;
    if (amount != 0) {
        // A shield takes at most the hit: what it lets through never turns into healing.
        amount = std::min(amount, damage);
        // The total may run past the size: with 90 of 100 used, an amount of 30 against a hit of
        // 50 makes it 120, and 20 gets through.
        if (limited) curDefensive += amount;
        if (limited && curDefensive >= MaxDefensive) Spent();
        if (amount > 0 && showUI) Show(MaxDefensive - curDefensive, MaxDefensive);
        return damage - amount;
    }
    if (limited) curDefensive += damage;
    if (limited && curDefensive >= MaxDefensive) Spent();
    if (damage > 0 && showUI) Show(MaxDefensive - curDefensive, MaxDefensive);
    return 0;
}

void AddShieldCharacterAction::Spent() {
    if (CharacterActionControl* c = Character()) c->RemoveDefenseCallBack(Defense(filter, &AddShieldCharacterAction::OnDefense));
    RealizationElementEnd();
}

void AddShieldCharacterAction::Withdraw() {
    if (data->isShowUI) Show(0, 0);
    if (CharacterActionControl* c = Character()) c->RemoveDefenseCallBack(Defense(filter, &AddShieldCharacterAction::OnDefense));
}

void AddShieldCharacterAction::Show(std::int64_t current, std::int64_t max) {
    if (CharacterActionControl* c = Character()) c->ShowDefense(current, max);
}

void ProtectHPCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    const DefenseCallback& f = Defense(filter, &ProtectHPCharacterAction::OnDefense);
    // Taken off before it is added, so starting again does not hook the filter twice.
    c->RemoveDefenseCallBack(f);
    c->AddDefenseCallBack(f);
}

std::int64_t ProtectHPCharacterAction::OnDefense(std::int64_t damage, CharacterContrBase*, int) {
    CharacterActionControl* c = Character();
    if (!c || !data) return damage;
    // With HPPro 0.25 and 1000 maximum HP the floor is 250. At 400 HP a hit of 100 passes whole,
    // while a hit of 200 would leave 200, so only 150 goes through.
    const std::int64_t floor = CharacterContrBase::Round(data->HPPro * static_cast<float>(c->MaxHp()));
    if (c->HP() - damage >= floor) return damage;
    // Already below the floor the guard lets nothing through, rather than healing.
    const std::int64_t through = std::max<std::int64_t>(0, c->HP() - floor);
    StopAction(true);
    return through;
}

void ProtectHPCharacterAction::Withdraw() {
    if (CharacterActionControl* c = Character()) c->RemoveDefenseCallBack(Defense(filter, &ProtectHPCharacterAction::OnDefense));
}
