#pragma once

namespace engine {

/// Frame time as the game reads it. Written only by the frame loop (and tests).
class Time {
public:
    static int frameCount();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    /// 0 pauses scaled time: no fixed steps, scaled waits stand still.
    static void SetTimeScale(float s);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int n);
    /// The quality preset's index: only stored, for the game and its overlays to read.
    static int qualityLevel();
    static void SetQualityLevel(int level);

    /// The loop's entry: advance one frame by `seconds` of real time.
    static void BeginFrame(double seconds);
    /// Accumulated scaled time awaiting fixed steps; each step consumes `fixedDeltaTime`.
    static bool ConsumeFixedStep();
    static void Reset();
};

}  // namespace engine
