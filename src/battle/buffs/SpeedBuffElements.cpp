/*
 * Changes a host's walking speed or pushes it along a direction, and takes the change back when
 * the buff is recycled. RealizationElement looks up the host, applies the change and ends its step
 * at once, so the list goes on while the change stays. OnRecovery reverses it through the host
 * reference kept since then. The SetDataLevel methods work out the values for a level from the
 * unlevelled database entry.
 */
#include "battle/buffs/SpeedBuffElements.h"

#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffHostLookup.h"
#include "battle/buffs/BuffValueText.h"
#include "engine/core/Time.h"

using BuffHostLookup::Walker;

void ChangeSpeedNumBuffData::SetDataLevel(const BuffElementDataBase& database) {
    const float base = static_cast<const ChangeSpeedNumBuffData&>(database).AddNum;
    // Growth starts from the database value, so levelling twice does not add up. Only the growth
    // is rounded: 0.5 with UpRota 2 at level 3 gives 6.5.
    if (UpRota > 0) AddNum = base + static_cast<float>(CharacterContrBase::Round(UpRota * static_cast<float>(CurLevel)));
    if (BuffGrowth::HasText(*this)) parent->AddUpDes(BuffValueText::Signed(BuffValueText::General(AddNum), AddNum));
}

void ChangeSpeedNumBuffAction::RealizationElement() {
    soldierContr = Walker(HangContr());
    if (CharacterActionControl* host = soldierContr.get()) host->AddSpeed(data->AddNum);
    RealizationElementEnd();
}

void ChangeSpeedNumBuffAction::OnRecovery() {
    if (CharacterActionControl* host = soldierContr.get()) host->AddSpeed(-data->AddNum);
    soldierContr = nullptr;
}

void ChangeSpeedPrecBuffAction::RealizationElement() {
    soldierContr = BuffHostLookup::Character(HangContr());
    if (CharacterContrBase* host = soldierContr.get()) {
        // Kept in _value because equipValue is cleared before the undo. Prec 0.5 with equipValue
        // 0.5 applies 0.25.
        _value = data->Prec * (1 - data->equipValue);
        host->AddSpeedRota(_value);
    }
    RealizationElementEnd();
}

void ChangeSpeedPrecBuffAction::OnRecovery() {
    if (CharacterContrBase* host = soldierContr.get()) {
        data->equipValue = 0;
        host->AddSpeedRota(-_value);
    }
    soldierContr = nullptr;
}

void BackMoveBuffData::SetDataLevel(const BuffElementDataBase& database) {
    Rota = BuffGrowth::Linear(static_cast<const BackMoveBuffData&>(database).Rota, *this);
    if (BuffGrowth::HasText(*this) && parent->FromID >= 1)
        parent->AddUpDes(BuffValueText::Signed(BuffData::OneDecimalText(Rota), Rota));
}

void BackMoveBuffAction::RealizationElement() {
    hang = Walker(HangContr());
    if (CharacterActionControl* host = hang.get()) {
        // The first term cancels the present speed, the second sets the backward one. Speed 2,
        // back speed 1 and Rota 0.5 add -3.5 and leave -1.5. Storing the difference lets the undo
        // keep speed changes made meanwhile.
        addSpeed = -host->Speed() - host->MoveBackSpeed() * (data->Rota + 1);
        host->AddSpeed(addSpeed);
    }
    RealizationElementEnd();
}

void BackMoveBuffAction::OnRecovery() {
    if (CharacterActionControl* host = hang.get()) host->AddSpeed(-addSpeed);
    hang = nullptr;
}

void MoveOfDirBuffData::SetDataLevel(const BuffElementDataBase& database) {
    // The push does not grow with the level.
    Velocity = static_cast<const MoveOfDirBuffData&>(database).Velocity;
}

engine::Vector3 MoveOfDirBuffAction::Step() const {
    const CharacterActionControl* host = hang.get();
    const float dt = engine::Time::deltaTime();
    // The speed is read on each call, so a speed change during the push alters it.
    return data->MultiplySpeed && host ? data->Velocity * host->Speed() * dt : data->Velocity * dt;
}

void MoveOfDirBuffAction::RealizationElement() {
    hang = Walker(HangContr());
    if (CharacterActionControl* host = hang.get()) {
        const engine::Vector3 step =
            data->MultiplySpeed ? data->Velocity * host->Speed() * engine::Time::deltaTime() : data->Velocity;
        host->MoveRentSet(true, data->Velocity.normalized(), step.sqrMagnitude());
        mBuffActionContr->UpdateAction.Add(this, &MoveOfDirBuffAction::MoveHang);
    }
    RealizationElementEnd();
}

void MoveOfDirBuffAction::MoveHang() {
    engine::Transform* t = HangContr();
    if (!t || !data) return;
    t->SetPosition(t->position() + Step());
}

void MoveOfDirBuffAction::OnRecovery() {
    if (mBuffActionContr) mBuffActionContr->UpdateAction.Remove(this, &MoveOfDirBuffAction::MoveHang);
    if (CharacterActionControl* host = hang.get()) host->MoveRentSet(false, host->MoveDirc(), host->Speed());
    hang = nullptr;
}
