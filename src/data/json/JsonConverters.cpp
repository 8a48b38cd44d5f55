/*
 * Keeps one process-wide table and its lock as function-local statics, built on first use.
 */
#include "data/json/JsonConverters.h"

namespace data {

// Takes no lock itself; callers hold Mutex() while using the reference.
std::unordered_map<std::type_index, std::shared_ptr<void>>& JsonConverters::Table() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
    return table;
}

std::shared_mutex& JsonConverters::Mutex() {
    static std::shared_mutex mutex;
    return mutex;
}

void JsonConverters::Clear() {
    std::unique_lock lock(Mutex());
    Table().clear();
}

}  // namespace data
