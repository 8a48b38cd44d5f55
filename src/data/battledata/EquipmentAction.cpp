/*
 * Reads an equipment action from JSON, makes stopped copies of it, and reads or writes its
 * blackboard by name. The blackboard is two parallel vectors: both accessors turn the name into an
 * index, then check that index against the values, which may be fewer than the names.
 */
#include "data/battledata/EquipmentAction.h"

#include <algorithm>

#include "data/battledata/BattleDataMembers.h"

std::shared_ptr<EquipmentAction> EquipmentAction::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<EquipmentAction>();
    d->source = source;
    ReadBattleMembers(json, source, "m_id", d->m_id, "m_type", d->m_type, "m_desc", d->m_desc,
                                    "m_equipmentEntrys", d->m_equipmentEntrys,
                                    "m_curAttributeNames", d->m_curAttributeNames,
                                    "m_curConfig", d->m_curConfig);
    return d;
}

std::shared_ptr<EquipmentAction> EquipmentAction::NewInstance() const {
    auto d = std::make_shared<EquipmentAction>();
    // A member added to FromJson has to be copied here too, or instances run with its default.
    d->m_id = m_id;
    d->m_type = m_type;
    d->m_desc = m_desc;
    d->m_equipmentEntrys = m_equipmentEntrys;
    d->m_curAttributeNames = m_curAttributeNames;
    d->m_curConfig = m_curConfig;
    d->source = source;
    return d;
}

namespace {
// A repeated name gives its first position; an absent one gives names.size(), which callers reject
// while values do not outnumber names.
std::size_t NameIndex(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}
}  // namespace

float EquipmentAction::GetAttribute(const std::string& name) const {
    const std::size_t i = NameIndex(m_curAttributeNames, name);
    return i < m_curAttributeValues.size() ? m_curAttributeValues[i] : 0.0f;
}

void EquipmentAction::SetAttribute(const std::string& name, float value) {
    const std::size_t i = NameIndex(m_curAttributeNames, name);
    if (i < m_curAttributeValues.size()) m_curAttributeValues[i] = value;
}
