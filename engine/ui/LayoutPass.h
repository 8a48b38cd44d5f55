#pragma once

namespace engine {

class UiRect;

/// Lays out the groups and fitters: in the UI phase of a frame, those that a change of
/// the UI (`UIChanges`) can have reached since they last ran, or at once on request.
/// Children are laid out before their parent, so a fitter sees its content's final sizes.
class LayoutPass {
public:
    /// Lays out `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(UiRect* rect);
    /// Lays out every group and fitter that a change reached, as a pass over all of them
    /// would (the UI phase runs it).
    static void RebuildAll();
    static void EnsureHooked();
    /// A group or fitter was made or destroyed.
    static void CarriersChanged();

private:
    // The pass's own state and steps, which read the groups' and fitters' marks.
    struct Work;
};

}  // namespace engine
