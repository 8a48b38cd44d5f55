/*
 * Holds the requests to the community scene as callables in function-local statics, so a slot
 * exists from its first use and is read or assigned through the returned reference. Each accessor
 * also makes sure that the reset hook is in place, which empties all the slots.
 */
#include "ui/core/CommunitySceneSlots.h"

#include "engine/core/Engine.h"

namespace {
// A test's reset leaves no scene of the last test behind.
void HookReset() {
    // The static initialiser runs once, so repeated accessor calls add a single hook.
    static const bool hooked = [] {
        engine::AddResetHook([] { CommunitySceneSlots::Reset(); });
        return true;
    }();
    (void)hooked;
}

// These empty types only tell the Action instances apart; with one shared type, Install,
// ShowCommunity and CloseCommunity would use the same slot.
struct InstallTag {};
struct ShowTag {};
struct CloseTag {};

template <class Tag>
CommunitySceneSlots::ActionFn& Action() {
    static CommunitySceneSlots::ActionFn slot;
    HookReset();
    return slot;
}
}  // namespace

CommunitySceneSlots::MoveToBuildFn& CommunitySceneSlots::MoveToBuild() {
    static MoveToBuildFn slot;
    HookReset();
    return slot;
}
CommunitySceneSlots::ActionFn& CommunitySceneSlots::Install() { return Action<InstallTag>(); }
CommunitySceneSlots::ActionFn& CommunitySceneSlots::ShowCommunity() { return Action<ShowTag>(); }
CommunitySceneSlots::ActionFn& CommunitySceneSlots::CloseCommunity() { return Action<CloseTag>(); }

std::function<bool()>& CommunitySceneSlots::IsCommunityBtnSortingTop() {
    static std::function<bool()> slot;
    HookReset();
    return slot;
}

void CommunitySceneSlots::Reset() {
    IsCommunityBtnSortingTop() = nullptr;
    MoveToBuild() = nullptr;
    Install() = nullptr;
    ShowCommunity() = nullptr;
    CloseCommunity() = nullptr;
}
