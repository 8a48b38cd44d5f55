/*
 * Keeps the keys already seen in a mutex-guarded set, so First is true only when its insert adds
 * the key.
 */
#include "framework/LogOnce.h"

#include <mutex>
#include <unordered_set>

#include "engine/core/Engine.h"

namespace {

struct Seen {
    std::mutex mutex;
    std::unordered_set<std::string> keys;
};

Seen& TheSeen() {
    static Seen seen;
    // Initialised once, so the reset hook is registered a single time.
    static const bool hooked = (engine::AddResetHook([] {
                                    std::lock_guard lock(seen.mutex);
                                    seen.keys.clear();
                                }),
                                true);
    (void)hooked;
    return seen;
}

}  // namespace

bool LogOnce::First(const std::string& key) {
    Seen& seen = TheSeen();
    std::lock_guard lock(seen.mutex);
    return seen.keys.insert(key).second;
}
