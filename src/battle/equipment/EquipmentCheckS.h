#pragma once
#include <string>
#include <vector>

#include "battle/characters/CharacterContrBase.h"
#include "battle/equipment/EquipmentS.h"
#include "framework/MsgManager.h"

/// The states that hold their machine until a battle event happened (flag kinds) or
/// happened `m_configTimes` times (counting kinds). They listen only while current:
/// events before entry or after leave are not counted. One class serves every kind;
/// the kinds register under their own names. Main thread only.
class EquipmentCheckS : public EquipmentS {
public:
    enum class Source { RoleEvent, Message };
    enum class Filter { None, KillerIsRole, SoldierListed };
    struct Kind {
        const char* name;
        Source source;
        int id;  // a role event or a bus message
        bool counting;
        Filter filter;
    };
    static const std::vector<Kind>& Kinds();
    static void RegistAll();

    explicit EquipmentCheckS(const Kind& kind) : kind_(kind) {}

    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override { return kind_.counting ? m_curTimes >= m_configTimes : m_created; }
    void OnEnter() override;
    void OnLeave() override;
    void OnUninstall() override;

    int m_configTimes = 0;
    std::vector<int> soldierIds;
    int m_curTimes = 0;
    /// The flag kinds' event happened since entry; kept on leave.
    bool m_created = false;

private:
    void Unlisten();
    void Happened();
    void OnMessage(MsgArgs* msg);

    Kind kind_;
    bool listening_ = false;
    /// The role entered on, so that leaving reaches it even when the move ends the machine.
    engine::Ref<CharacterContrBase> role_;
    engine::HandlerKey roleKey_;
    MsgManager::Handler Handler() { return MsgManager::MsgDelegate::Bind(this, &EquipmentCheckS::OnMessage); }
};
