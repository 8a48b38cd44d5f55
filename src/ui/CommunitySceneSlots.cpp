#include "ui/CommunitySceneSlots.h"

#include "engine/core/Engine.h"

CommunitySceneSlots::MoveToBuildFn& CommunitySceneSlots::MoveToBuild() {
    static MoveToBuildFn slot;
    // A test's reset leaves no scene of the last test behind.
    static const bool hooked = [] {
        engine::AddResetHook([] { CommunitySceneSlots::Reset(); });
        return true;
    }();
    (void)hooked;
    return slot;
}

void CommunitySceneSlots::Reset() { MoveToBuild() = nullptr; }
