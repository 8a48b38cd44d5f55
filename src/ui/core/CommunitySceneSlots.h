#pragma once
#include <functional>

/// What screens ask of the community scene, which installs its operations here when it
/// stands. Main thread only; cleared by `Reset`.
class CommunitySceneSlots {
public:
    using MoveToBuildFn = std::function<void(int, std::function<void()>)>;
    /// `SceneCommunityMrg.MoveToBuild`(building id, end action): the guide's camera glides
    /// to the building. Unset: nothing moves and the end action never runs.
    static MoveToBuildFn& MoveToBuild();
    using ActionFn = std::function<void()>;
    /// `SceneCommunityMrg.Install`: builds the scene behind the home page. Unset: no scene.
    static ActionFn& Install();
    /// `SceneCommunityMrg.ShowCommunity`, as the home page shows. Unset: nothing.
    static ActionFn& ShowCommunity();
    /// `SceneCommunityMrg.CloseCommunity`, as the home page closes. Unset: nothing.
    static ActionFn& CloseCommunity();
    /// `UIMainMenu.IsCommunityBtnSortingTop`: the home page's community button is drawn on
    /// the top layer. Unset: false.
    static std::function<bool()>& IsCommunityBtnSortingTop();
    static void Reset();
};
