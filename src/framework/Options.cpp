/*
 * Hands out one process-wide Options object and registers, once, a hook restoring its defaults.
 */
#include "framework/Options.h"

#include "engine/core/Engine.h"

Options& Options::Instance() {
    static Options options;
    static const bool hooked = [] {
        engine::AddResetHook([] { options = Options{}; });
        return true;
    }();
    (void)hooked;
    return options;
}
