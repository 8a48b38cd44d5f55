#pragma once
#include <string>
#include <vector>

#include "battle/equipment/EquipmentS.h"
#include "battle/equipment/EquipmentValueRules.h"

class CharacterContrBase;

/// The states that add to or set a number of the role, the house or the role's
/// soldiers. One class serves every kind: a kind is its target and its operation, and
/// the kinds register under their own names. Main thread only.
class EquipmentStatS : public EquipmentS {
public:
    enum class Target { Role, House, Soldiers };
    using Apply = void (*)(CharacterContrBase& target, int actionId, float v);
    struct Kind {
        const char* name;
        Target target;
        Apply apply;
        /// A set kind reads `m_isUpdate`; with it the state stays and sets every frame.
        bool isSet;
    };
    static const std::vector<Kind>& Kinds();
    static void RegistAll();

    explicit EquipmentStatS(const Kind& kind) : kind_(kind) {}

    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override { return !m_isUpdate; }
    void OnEnter() override;
    void OnUpdate() override;

    EquipmentStatRule m_rule;
    /// Soldier config ids the soldier kinds act on.
    std::vector<int> soldierIds;
    bool m_isUpdate = false;

private:
    void ApplyNow();
    Kind kind_;
};
