/*
 * Expands the table list once into a vector of accessor pointers, built on the first call; Find
 * scans it in list order for an exact name, while All returns a copy.
 */
#include "config/ConfigRegistry.h"

#include "config/AllConfigRows.h"
#include "config/TableAccess.h"

namespace config {
namespace {

const std::vector<const ITable*>& Tables() {
#define HD_CONFIG_ACCESS(T) &tableAccess<T>,
    static const std::vector<const ITable*> tables{HD_CONFIG_TABLES(HD_CONFIG_ACCESS)};
#undef HD_CONFIG_ACCESS
    return tables;
}

}  // namespace

const ITable* ConfigRegistry::Find(std::string_view name) {
    for (const ITable* t : Tables())
        if (t->Name() == name) return t;
    return nullptr;
}

std::vector<const ITable*> ConfigRegistry::All() {
    return Tables();
}

}  // namespace config
