/*
 * Keeps one mutex-guarded map from a record's name to the text it loaded as; a later note for the
 * same name replaces the earlier one.
 */
#include "data/persistence/RecordsWithoutFile.h"

#include <map>
#include <mutex>

#include "engine/core/Engine.h"

namespace NuvoFramework::Persistent {
namespace {

struct Notes {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> loadedAs;
};

Notes& N() {
    static Notes notes;
    // A static initialiser runs once, so the reset hook is added on first use only; the comma
    // expression just yields a bool to store.
    static const bool hooked = (engine::AddResetHook([] { RecordsWithoutFile::Clear(); }), true);
    (void)hooked;
    return notes;
}

}  // namespace

void RecordsWithoutFile::Note(const std::string& name, std::string json) {
    Notes& n = N();
    std::lock_guard lock(n.mutex);
    n.loadedAs.insert_or_assign(name, std::move(json));
}

bool RecordsWithoutFile::LoadedAs(const std::string& name, const std::string& json) {
    Notes& n = N();
    std::lock_guard lock(n.mutex);
    auto it = n.loadedAs.find(name);
    return it != n.loadedAs.end() && it->second == json;
}

void RecordsWithoutFile::Clear() {
    Notes& n = N();
    std::lock_guard lock(n.mutex);
    n.loadedAs.clear();
}

}  // namespace NuvoFramework::Persistent
