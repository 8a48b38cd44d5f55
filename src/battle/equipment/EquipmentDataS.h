#pragma once
#include <string>

#include "battle/equipment/EquipmentS.h"
#include "battle/characters/CharacterContrBase.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

class BuffActionContr;
class DelayTimeDestroyElemet;

/// Keeps the role's max skill from ending on its own from machine start to machine
/// end: its first timed end is set to never on the cast and given back on the removal.
/// Never leaves. Main thread only.
class SkillNotStopEquipmentS : public EquipmentS {
public:
    bool Condition() override { return false; }
    void OnInstall() override;
    void OnUninstall() override;

    float oldValue = 0;

private:
    void Unlisten();
    engine::Ref<CharacterContrBase> role_;
    engine::HandlerKey beginKey_, endKey_;
};

/// Scales an element of a buff as the buff starts: writes 1 - A(name) into the
/// reduction of element `m_elementListIdx` of list `m_elementListType` (1 start,
/// 2 loop, 3 end) of the starting buff `m_buffId`, when its host is one of the
/// `m_applyTo` targets (1 the house, 2 the roles, 3 the live enemies). Leaves once such
/// a buff started, or with `m_isUpdate` stays and writes into the live buffs every frame.
class SetBuffElementDataEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override { return m_isNext; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnLeave() override;
    void OnUninstall() override;

    std::string m_attributeName;
    int m_buffId = 0;
    int m_applyTo = 0;
    int m_elementListType = 0;
    int m_elementListIdx = 0;
    bool m_isUpdate = false;
    bool m_isNext = false;

private:
    void Unlisten();
    void OnWillStartBuff(MsgArgs* msg);
    /// The buff's element at the configured place gets 1 - x; an index outside the
    /// list is a designer error, told once per entry.
    void Write(BuffActionContr& buff, float x);
    bool IsTarget(const CharacterContrBase* host) const;
    MsgManager::Handler Handler() {
        return MsgManager::MsgDelegate::Bind(this, &SetBuffElementDataEquipmentS::OnWillStartBuff);
    }

    bool listening_ = false;
    bool indexReported_ = false;
    std::string source_;
};

/// Scales the first element of the running max skill whose class is exactly the one
/// named by `m_elementType`: writes 1 - A(name) into its reduction, then leaves in the
/// next frame (with `m_isUpdate`, stays and writes every frame).
class SetSkillElementDataEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override { return m_isNext; }
    void OnEnter() override { m_isNext = false; }
    void OnUpdate() override;

    std::string m_attributeName;
    /// The element class to match, the "$type" of the file's `m_elementType` object.
    std::string m_elementType;
    bool m_isUpdate = false;
    bool m_isNext = false;
};
