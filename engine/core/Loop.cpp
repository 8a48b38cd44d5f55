#include "engine/core/Loop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {

Phase g_phase = Phase::Idle;

std::map<Phase, std::vector<std::function<void()>>>& Hooks() {
    static std::map<Phase, std::vector<std::function<void()>>> hooks;
    return hooks;
}

void RunHooks(Phase p) {
    auto it = Hooks().find(p);
    if (it == Hooks().end()) return;
    for (auto& fn : it->second) InvokeGuarded(nullptr, "engine phase", fn);
}

template <class F>
void ForEachBehaviour(FramePass pass, F&& call) {
    // What is added during the pass first runs next frame; what is destroyed or
    // disabled before it is reached is skipped.
    World::Get().ForEachInPass(pass, [&call](Behaviour* b) {
        if (b->IsRunning()) call(b);
    });
}

// Unpaced frames take no time, while file reads and requests on other threads take
// real time: without this the frames a wait lasts would follow the machine's load. Before
// each frame the work in flight ends, so what it hands back lands in the same frame on
// every machine; work that hands nothing back until it is awaited goes on meanwhile.
// The bound lies beyond every time-out the game gives a request; it only keeps work that
// never ends from stopping the game.
constexpr double kSettleSeconds = 90.0;

void SettleBackgroundWork() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto left = [&] { return kSettleSeconds - std::chrono::duration<double>(Clock::now() - start).count(); };
    const bool settled =
        ThreadPool::WaitFrameWorkFor(std::max(0.0, left())) && WebRequest::WaitIdleFor(std::max(0.0, left()));
    if (!settled) Console::LogWarning("background work still running after 90 s; the frame goes on without it");
}

// A test-only switch: "HD_TEST_FRAME_DELAY_MS=N" holds the main thread N ms in the middle
// of every frame, so that background work handed over early in a frame may end within it.
void HoldMainThread() {
    static const int ms = [] {
        const char* text = std::getenv("HD_TEST_FRAME_DELAY_MS");
        return text ? std::max(0, std::atoi(text)) : 0;
    }();
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

/// While an unpaced loop runs, work handed to the pool in a frame is seen to end in the
/// next one, when the loop has waited for it: never sooner on a faster machine.
class JoinedFrames {
public:
    JoinedFrames() { ThreadPool::SetJoinedFrames(true); }
    ~JoinedFrames() { ThreadPool::SetJoinedFrames(false); }
    JoinedFrames(const JoinedFrames&) = delete;
    JoinedFrames& operator=(const JoinedFrames&) = delete;
};

}  // namespace

class FrameDriver {
public:
    static void Step(double seconds) {
        World& w = World::Get();

        g_phase = Phase::Time;
        Time::BeginFrame(seconds);

        // Outside events first, so that this frame's code sees them.
        g_phase = Phase::MainThreadQueue;
        MainThreadQueue::Drain();

        g_phase = Phase::Input;
        RunHooks(Phase::Input);

        g_phase = Phase::FixedUpdate;
        while (Time::ConsumeFixedStep())
            ForEachBehaviour(FramePass::FixedUpdate,
                             [](Behaviour* b) { InvokeGuarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });

        // Start runs before a component's first Update, for all new ones first.
        g_phase = Phase::Update;
        ForEachBehaviour(FramePass::Start, [&w](Behaviour* b) {
            if (!b->started_) {
                b->started_ = true;
                w.OnStarted(b);
                InvokeGuarded(b, "Start", [b] { b->Start(); });
            }
        });
        ForEachBehaviour(FramePass::Update, [](Behaviour* b) {
            if (b->started_) InvokeGuarded(b, "Update", [b] { b->Update(); });
        });
        HoldMainThread();

        g_phase = Phase::Routines;
        Routines::RunPhase();

        g_phase = Phase::Animation;
        RunHooks(Phase::Animation);

        g_phase = Phase::LateUpdate;
        ForEachBehaviour(FramePass::LateUpdate, [](Behaviour* b) {
            if (b->started_) InvokeGuarded(b, "LateUpdate", [b] { b->LateUpdate(); });
        });

        g_phase = Phase::UI;
        RunHooks(Phase::UI);
        ImmediateGui::BeginPass();
        ForEachBehaviour(FramePass::ImmediateGui,
                         [](Behaviour* b) { InvokeGuarded(b, "OnImmediateGui", [b] { b->OnImmediateGui(); }); });
        ImmediateGui::EndPass();

        g_phase = Phase::EndOfFrame;
        Routines::RunEndOfFrame();

        g_phase = Phase::SceneSwitch;
        SceneManager::ProcessPending();

        // Last, so that everything destroyed this frame could finish its calls.
        g_phase = Phase::Destroy;
        w.FlushDestroyQueue();
        RunHooks(Phase::Destroy);

        g_phase = Phase::Idle;
    }
};

void Loop::Step(double seconds) { FrameDriver::Step(seconds); }

void Loop::StepFrames(int n, double seconds) {
    for (int i = 0; i < n; ++i) Step(seconds);
}

bool Loop::RunUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
    JoinedFrames joined;
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        SettleBackgroundWork();
        Step(seconds);
    }
    return done();
}

int Loop::Run(const RunOptions& o) {
    using Clock = std::chrono::steady_clock;
    std::optional<JoinedFrames> joined;
    if (!o.realtime) joined.emplace();
    int frames = 0;
    double elapsed = 0;
    auto last = Clock::now();
    while (!Application::quitRequested()) {
        if (o.frames >= 0 && frames >= o.frames) break;
        if (o.seconds >= 0 && elapsed >= o.seconds) break;
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 30;
        double step = 1.0 / fps;
        if (o.realtime) {
            auto due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
            std::this_thread::sleep_until(due);
            auto now = Clock::now();
            step = std::chrono::duration<double>(now - last).count();
            last = now;
        } else {
            SettleBackgroundWork();
        }
        Step(step);
        elapsed += step;
        ++frames;
    }
    return frames;
}

Phase Loop::CurrentPhase() { return g_phase; }

void Loop::AddPhaseHook(Phase phase, std::function<void()> fn) { Hooks()[phase].push_back(std::move(fn)); }

}  // namespace engine
