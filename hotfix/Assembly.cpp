/*
 * Fills the host's assembly with this module's script types, running one define function after
 * another on the same object.
 */
#include "Classes.h"

extern "C" __attribute__((visibility("default"))) void hd_script_assembly(engine::script::Assembly& a) {
    hotfix::DefineHotfixEntry(a);
    hotfix::DefineConfigs(a);
    hotfix::DefineDemoConfig(a);
    hotfix::DefineUIHotfixDemo(a);
    hotfix::DefineUIHotfixPlain(a);
    hotfix::DefineSpawnPoolReflection(a);
    hotfix::DefineDataManager(a);
}
