#include "Classes.h"

namespace hotfix {

// The pools are the game's spawn table, as in the compiled environment.
void DefineSpawnPoolReflection(Assembly& a) {
    a.Add("FrameworkSys", "SpawnPoolReflection").Static("SpawnReflection", 1, [h = a.host](Object*, Args& args) -> Value {
        Log(h, "LHotfixProject SpawnReflection");
        h->Call("SpawnPoolReflection.SpawnReflection", args);
        return {};
    });
}

}  // namespace hotfix
