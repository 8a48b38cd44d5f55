#pragma once

namespace engine {

class UiRect;

/// Lays out the groups and fitters: in the UI phase of a frame after a change of the UI
/// (`UIChanges`), or at once on request.
/// Children are laid out before their parent, so a fitter sees its content's final sizes.
class LayoutPass {
public:
    /// Lays out `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(UiRect* rect);
    /// Lays out every topmost layout rectangle (the UI phase runs it).
    static void RebuildAll();
    static void EnsureHooked();
};

}  // namespace engine
