/*
 * Adds a script type whose start-up call writes one log line and returns an empty value.
 */
#include "Classes.h"

namespace hotfix {

void DefineDataManager(Assembly& a) {
    a.Add("", "DataManager").Static("StartUp", 0, [h = a.host](Object*, Args&) -> Value {
        Log(h, "DataManager.StartUp");
        return {};
    });
}

}  // namespace hotfix
