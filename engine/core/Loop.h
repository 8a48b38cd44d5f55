#pragma once
#include <functional>

namespace engine {

/// The phases of one frame, in the order they run.
enum class Phase {
    Idle,
    Time,
    MainThreadQueue,
    Input,
    FixedUpdate,
    Update,
    Routines,
    Animation,
    LateUpdate,
    UI,
    EndOfFrame,
    SceneSwitch,
    Destroy
};

/// The frame loop. Tests call `Step`; the app calls `Run`.
class Loop {
public:
    /// Runs exactly one frame of `seconds` real time.
    static void Step(double seconds);
    static void StepFrames(int n, double seconds);
    /// Steps until `done` is true (tested after each frame) or `maxFrames` ran; answers `done`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames, double seconds = 1.0 / 30);

    struct RunOptions {
        int frames = -1;        // stop after this many frames (-1: no limit)
        double seconds = -1;    // stop after this much game time (-1: no limit)
        bool realtime = true;   // pace frames by the target frame rate
    };
    /// Runs frames until a limit is reached or the application asked to quit; answers the frames run.
    static int Run(const RunOptions& options);

    static Phase CurrentPhase();

    /// Work of other engine modules at a fixed phase (input, tweens, UI layout).
    static void AddPhaseHook(Phase phase, std::function<void()> fn);
};

}  // namespace engine
