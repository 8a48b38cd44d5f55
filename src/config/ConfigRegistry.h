#pragma once
#include <string_view>
#include <vector>

#include "config/ITable.h"

namespace config {

/// The tables of `Configs` by the simple name of their row class. Only registered names
/// resolve, so a name read from a server reply reaches nothing else.
class ConfigRegistry {
public:
    /// The table named `name` ("ItemConfig"), or null.
    static const ITable* Find(std::string_view name);
    /// Every registered table, in registration order.
    static std::vector<const ITable*> All();
};

}  // namespace config
