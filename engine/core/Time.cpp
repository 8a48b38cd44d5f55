/*
 * Holds all frame timing in one shared State. BeginFrame advances the clocks and adds scaled time
 * to an accumulator, which ConsumeFixedStep then drains one fixed step per call until it returns
 * false. Totals are kept as doubles, and the float getters narrow them only on reading.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    int frameCount = 0;
    double delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, realtime = 0;
    float timeScale = 1;
    float fixedDelta = 0.02f;
    double fixedAccumulator = 0;
    int targetFrameRate = -1;
    int vSync = 0;
    int qualityLevel = 0;
};
State g;
}  // namespace

int Time::frameCount() { return g.frameCount; }
float Time::deltaTime() { return static_cast<float>(g.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(g.unscaledDelta); }
float Time::time() { return static_cast<float>(g.time); }
double Time::timeAsDouble() { return g.time; }
float Time::unscaledTime() { return static_cast<float>(g.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g.unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(g.realtime); }
float Time::timeScale() { return g.timeScale; }
void Time::SetTimeScale(float s) { g.timeScale = s < 0 ? 0 : s; }
float Time::fixedDeltaTime() { return g.fixedDelta; }
// A step must stay positive, or ConsumeFixedStep would never use up the accumulator; zero and
// negative values fall back to 0.02.
void Time::SetFixedDeltaTime(float s) { g.fixedDelta = s > 0 ? s : 0.02f; }
int Time::targetFrameRate() { return g.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g.targetFrameRate = fps; }
int Time::vSyncCount() { return g.vSync; }
void Time::SetVSyncCount(int n) { g.vSync = n; }
int Time::qualityLevel() { return g.qualityLevel; }
void Time::SetQualityLevel(int level) { g.qualityLevel = level; }

void Time::BeginFrame(double seconds) {
    if (seconds < 0) seconds = 0;
    g.frameCount += 1;
    g.unscaledDelta = seconds;
    // Scaling happens once here, so at scale 0 both scaled time and the accumulator stand still
    // while unscaled and real time go on.
    g.delta = seconds * g.timeScale;
    g.unscaledTime += seconds;
    g.realtime += seconds;
    g.time += g.delta;
    g.fixedAccumulator += g.delta;
}

// Unused time carries over to later frames: after a 0.05 s frame with a 0.02 s step, two calls
// return true and about 0.01 s remains.
bool Time::ConsumeFixedStep() {
    // A small tolerance so that 0.02 s frames give exactly one step each.
    if (g.fixedAccumulator + 1e-9 < g.fixedDelta) return false;
    g.fixedAccumulator -= g.fixedDelta;
    return true;
}

void Time::Reset() {
    int fps = g.targetFrameRate;
    g = State{};
    (void)fps;
}

}  // namespace engine
