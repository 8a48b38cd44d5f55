/*
 * Passes each call on to every machine of the entry in list order, without a null check, so
 * m_smList must hold no empty pointers.
 */
#include "battle/equipment/EquipmentEntry.h"

#include "battle/equipment/EquipmentSM.h"

void EquipmentEntry::Start(EquipmentAction& action) {
    for (const auto& sm : m_smList) sm->Start(action);
}

void EquipmentEntry::End() {
    for (const auto& sm : m_smList) sm->End();
}

void EquipmentEntry::Update() {
    for (const auto& sm : m_smList) sm->Update();
}

void EquipmentEntry::Pause() {
    for (const auto& sm : m_smList) sm->Pause();
}

void EquipmentEntry::Resume() {
    for (const auto& sm : m_smList) sm->Resume();
}
