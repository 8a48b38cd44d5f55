/*
 * Holds a machine until a chosen battle event has come, either once or a set number of times. A
 * table row per state name decides the event source, its id, whether it counts and which filter
 * applies. OnEnter clears the tally and registers with the message bus or the role. Role events go
 * straight to Happened, bus messages pass the filter in OnMessage first, and Condition reads the
 * tally. Unlisten takes the registration back on leave and on uninstall.
 */
#include "battle/equipment/EquipmentCheckS.h"

#include <algorithm>

#include "battle/CharacterEventTP.h"
#include "battle/characters/PlayerContr.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "battle/skills/PassiveConCommon.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/EquipmentAction.h"
#include "framework/BattleMsg.h"

namespace {
using S = EquipmentCheckS::Source;
using F = EquipmentCheckS::Filter;
constexpr int Event(CharacterEventTP id) { return static_cast<int>(id); }
}  // namespace

const std::vector<EquipmentCheckS::Kind>& EquipmentCheckS::Kinds() {
    // Events are filtered in OnMessage alone, so a filter on a RoleEvent row would not hold any
    // event back.
    static const std::vector<Kind> kinds = {
        {"KillEnemyCheckEquipmentS", S::Message, BattleMsg::CharacterDie, true, F::KillerIsRole},
        {"NormalAttackCheckEquipmentS", S::RoleEvent, Event(CharacterEventTP::NorSkill), true, F::None},
        {"CriticalAttackCheckEquipmentS", S::RoleEvent, Event(CharacterEventTP::CriticalAttack), true, F::None},
        {"MaxSkillCheckEquipmentS", S::RoleEvent, Event(CharacterEventTP::WillMaxSkill), false, F::None},
        {"MaxSkillEndCheckEquipmentS", S::RoleEvent, Event(CharacterEventTP::WillRemoveMaxSkill), false, F::None},
        {"PlayerSoldierCreateCheckEquipmentS", S::Message, BattleMsg::AddPlayerSoldier, false, F::SoldierListed},
    };
    return kinds;
}

void EquipmentCheckS::RegistAll() {
    // The factories capture a reference to the row, which stays valid because the table is static
    // and const.
    for (const Kind& kind : Kinds())
        EquipmentStateTable::Regist(kind.name, [&kind] { return std::make_shared<EquipmentCheckS>(kind); });
}

void EquipmentCheckS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    if (kind_.counting) BattleDataValue::Read(json, "m_configTimes", m_configTimes, source);
    if (kind_.filter == Filter::SoldierListed) BattleDataValue::Read(json, "soldierIds", soldierIds, source);
}

void EquipmentCheckS::OnEnter() {
    // Drops a registration still open from an earlier entry, or one event would be counted twice.
    Unlisten();
    m_curTimes = 0;
    m_created = false;
    role_ = m_equipmentAction ? m_equipmentAction->m_playerContr : nullptr;
    if (kind_.source == Source::Message) {
        MsgManager::Instance().Register(kind_.id, Handler());
        listening_ = true;
    } else if (CharacterContrBase* role = role_.get()) {
        auto handler = CharacterContrBase::EnemyActionEvent::Make(
            [this](int, const CharacterContrBase::EventArgs&) { Happened(); });
        // Unlisten has no copy of this lambda; it passes a handler that carries only this key.
        roleKey_ = handler.key;
        role->AddListening(kind_.id, handler);
        listening_ = true;
    }
}

void EquipmentCheckS::OnLeave() {
    if (kind_.counting) m_curTimes = 0;
    // Must come before the base call, which may end the machine and run OnUninstall; the second
    // Unlisten then stops at listening_.
    Unlisten();
    EquipmentS::OnLeave();
}

void EquipmentCheckS::OnUninstall() {
    if (kind_.counting) m_curTimes = 0;
    Unlisten();
}

void EquipmentCheckS::Unlisten() {
    if (!listening_) return;
    listening_ = false;
    if (kind_.source == Source::Message) {
        MsgManager::Instance().UnRegister(kind_.id, Handler());
    } else if (CharacterContrBase* role = role_.get()) {
        CharacterContrBase::EnemyActionEvent::Handler h;
        h.key = roleKey_;
        role->RemoveListening(kind_.id, h);
    }
    role_ = nullptr;
}

void EquipmentCheckS::Happened() {
    // With m_configTimes 3 the third event makes Condition true; with 0 it holds in the frame of
    // entry, before any event.
    if (kind_.counting) ++m_curTimes;
    else m_created = true;
}

void EquipmentCheckS::OnMessage(MsgArgs* msg) {
    if (kind_.filter == Filter::KillerIsRole) {
        CharacterContrBase* killer = PassiveConCommon::Arg<engine::Ref<CharacterContrBase>>(msg, 1).get();
        CharacterContrBase* role = m_equipmentAction ? m_equipmentAction->m_playerContr : nullptr;
        // A null killer is refused first, since it would otherwise equal a role that is null as
        // well.
        if (!killer || killer != role) return;
    } else if (kind_.filter == Filter::SoldierListed) {
        const std::any* v = msg ? msg->Get(0) : nullptr;
        // The pointer form of any_cast gives null for another type instead of throwing. An empty
        // soldierIds matches no soldier.
        const int* id = v ? std::any_cast<int>(v) : nullptr;
        if (!id || std::find(soldierIds.begin(), soldierIds.end(), *id) == soldierIds.end()) return;
    }
    Happened();
}
