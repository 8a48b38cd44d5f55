#include "engine/core/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HD_POISON_FRAME(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define HD_UNPOISON_FRAME(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define HD_POISON_FRAME(p, n) ((void)(p), (void)(n))
#define HD_UNPOISON_FRAME(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

// Coroutine frames by size class, one list per thread since a routine may be written
// anywhere even though it runs on the main thread. Frames beyond the last class go to the
// heap directly.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;

struct FreeFrame {
    FreeFrame* next;
};

std::size_t FrameClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kFrameStep; }
std::size_t ClassBytes(std::size_t c) { return (c + 1) * kFrameStep; }

// Trivially destructible, so still readable after the drain below ran at thread exit:
// frames freed later (by statics at program exit) then go straight back to the heap.
thread_local constinit FreeFrame* frameHeads[kFrameClasses] = {};
thread_local constinit bool frameListsClosed = false;

struct FrameDrain {
    bool armed = false;
    ~FrameDrain() {
        frameListsClosed = true;
        for (std::size_t c = 0; c < kFrameClasses; ++c)
            while (FreeFrame* f = frameHeads[c]) {
                HD_UNPOISON_FRAME(f, ClassBytes(c));
                frameHeads[c] = f->next;
                ::operator delete(f);
            }
    }
};
thread_local FrameDrain frameDrain;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    if (frameListsClosed) return ::operator new(ClassBytes(c));
    if (FreeFrame* f = frameHeads[c]) {
        HD_UNPOISON_FRAME(f, ClassBytes(c));
        frameHeads[c] = f->next;
        return f;
    }
    frameDrain.armed = true;  // registers the drain for this thread's exit
    return ::operator new(ClassBytes(c));
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator delete(p);
    if (frameListsClosed) return ::operator delete(p);
    auto* f = static_cast<FreeFrame*>(p);
    f->next = frameHeads[c];
    frameHeads[c] = f;
    HD_POISON_FRAME(reinterpret_cast<char*>(f) + sizeof(FreeFrame), ClassBytes(c) - sizeof(FreeFrame));
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto c = h.promise().continuation;
    return c ? c : std::noop_coroutine();
}

namespace {

struct RoutineState {
    std::uint64_t id = 0;
    InstanceId hostId = 0;
    InstanceId hostObjectId = 0;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    int waitFrame = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> states;
    // Ended states, emptied, for the next starts.
    std::vector<std::unique_ptr<RoutineState>> spare;
    std::uint64_t nextId = 1;
    RoutineState* current = nullptr;
    bool listening = false;
    // States stopped or finished and not erased yet: a sweep without any has nothing to
    // do, and every stop of a launcher's empty handle asks for one.
    std::size_t ended = 0;
    // Passes under way: their snapshots point at states, so none is swept until the
    // outermost one ends (a wait condition may stop or start routines).
    int passes = 0;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

void MarkStopped(RoutineState& st) {
    if (!st.stopped && !st.finished) ++S().ended;
    st.stopped = true;
}

void MarkFinished(RoutineState& st) {
    if (!st.stopped && !st.finished) ++S().ended;
    st.finished = true;
}

void StopOnObject(SceneObject* obj) {
    for (auto& st : S().states)
        if (st->hostObjectId == obj->GetInstanceID()) MarkStopped(*st);
}

void EnsureListening() {
    if (S().listening) return;
    S().listening = true;
    World::Get().AddDeactivateListener(StopOnObject);
    World::Get().AddDestroyListener(StopOnObject);
}

// Resumes `st` from its current wait; returns when it waits again or ends.
void Resume(RoutineState* st, std::coroutine_handle<> h) {
    RoutineState* outer = S().current;
    S().current = st;
    st->running = true;
    st->leaf = {};
    h.resume();
    st->running = false;
    S().current = outer;
    if (st->root.done()) {
        MarkFinished(*st);
        auto ex = st->root.handle().promise().exception;
        if (ex) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Console::LogException(std::string("routine ended by an exception: ") + e.what());
            } catch (...) {
                Console::LogException("routine ended by an unknown exception");
            }
        }
    }
}

bool Ready(const RoutineState& st, bool endOfFrame) {
    if (st.stopped || st.finished || st.running || !st.leaf) return false;
    if (endOfFrame) return st.kind == WaitKind::EndOfFrame;
    switch (st.kind) {
        case WaitKind::NextFrame: return Time::frameCount() > st.waitFrame;
        case WaitKind::ScaledSeconds: return Time::frameCount() > st.waitFrame && Time::timeAsDouble() >= st.until;
        case WaitKind::RealSeconds:
            return Time::frameCount() > st.waitFrame && Time::unscaledTimeAsDouble() >= st.until;
        case WaitKind::Predicate: return st.predicate && st.predicate();
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void Sweep() {
    Scheduler& s = S();
    if (s.ended == 0 || s.passes > 0) return;
    const std::size_t firstSpare = s.spare.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.states.size(); ++i) {
        auto& st = s.states[i];
        if ((st->stopped || st->finished) && !st->running)
            s.spare.push_back(std::move(st));
        else if (kept++ != i)
            s.states[kept - 1] = std::move(st);
    }
    s.ended -= s.states.size() - kept;
    s.states.resize(kept);
    // Freeing a frame runs its locals' destructors, which may stop routines and sweep
    // again: the lists are whole by now, and the spare list is read by index.
    for (std::size_t i = firstSpare; i < s.spare.size(); ++i) {
        s.spare[i]->root = Routine();
        s.spare[i]->predicate = nullptr;
    }
}

std::unique_ptr<RoutineState> TakeState() {
    Scheduler& s = S();
    if (s.spare.empty()) return std::make_unique<RoutineState>();
    std::unique_ptr<RoutineState> st = std::move(s.spare.back());
    s.spare.pop_back();
    *st = RoutineState();
    return st;
}

void ResumeReady(bool endOfFrame) {
    // The list as the pass began, in a buffer kept between passes (a pass runs twice a
    // frame); taken out while in use, so a pass inside a routine starts its own.
    static std::vector<RoutineState*> kept;
    std::vector<RoutineState*> snapshot;
    snapshot.swap(kept);
    snapshot.clear();
    struct GiveBack {
        std::vector<RoutineState*>& from;
        ~GiveBack() {
            kept.swap(from);
            --S().passes;
        }
    } giveBack{snapshot};
    ++S().passes;
    for (auto& st : S().states) snapshot.push_back(st.get());
    // Nothing sweeps states during this pass (only marks), so the pointers hold.
    for (RoutineState* st : snapshot) {
        bool ready = false;
        try {
            ready = Ready(*st, endOfFrame);
        } catch (const std::exception& e) {
            Console::LogException(std::string("routine wait condition threw: ") + e.what());
            MarkFinished(*st);
        }
        if (ready) Resume(st, st->leaf);
    }
}

void RunReady(bool endOfFrame) {
    ResumeReady(endOfFrame);
    Sweep();
}

}  // namespace

namespace detail {

void SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineState* st = S().current;
    if (!st) return;  // awaited outside the scheduler: the coroutine stays suspended
    st->leaf = leaf;
    st->kind = kind;
    st->waitFrame = Time::frameCount();
    st->predicate = std::move(pred);
    if (kind == WaitKind::ScaledSeconds) st->until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) st->until = Time::unscaledTimeAsDouble() + seconds;
}

bool InRoutine() { return S().current != nullptr; }

}  // namespace detail

RoutineHandle Routines::Start(Behaviour* host, Routine routine) {
    EnsureListening();
    if (!host || !host->IsAlive() || host->IsPendingDestroy() || !host->gameObject()->IsActiveInTree()) {
        Console::LogWarning("Routine not started: object '" + (host ? host->name() : std::string("null")) +
                            "' is inactive");
        return {};
    }
    if (routine.done()) return {};
    auto st = TakeState();
    st->id = S().nextId++;
    st->hostId = host->GetInstanceID();
    st->hostObjectId = host->gameObject()->GetInstanceID();
    st->root = std::move(routine);
    RoutineState* raw = st.get();
    S().states.push_back(std::move(st));
    Resume(raw, raw->root.handle());
    RoutineHandle h{raw->id};
    if (raw->finished && !S().current) Sweep();
    return h;
}

void Routines::Stop(RoutineHandle h) {
    // Ids start at 1 and are never reused: an empty handle names none.
    if (h.id != 0)
        for (auto& st : S().states)
            if (st->id == h.id) {
                MarkStopped(*st);
                break;
            }
    if (!S().current) Sweep();
}

void Routines::StopAll(const Behaviour* host) {
    if (!host) return;
    for (auto& st : S().states)
        if (st->hostId == host->GetInstanceID()) MarkStopped(*st);
    if (!S().current) Sweep();
}

bool Routines::IsRunning(RoutineHandle h) {
    for (auto& st : S().states)
        if (st->id == h.id) return !st->stopped && !st->finished;
    return false;
}

std::size_t Routines::Count() {
    return static_cast<std::size_t>(
        std::count_if(S().states.begin(), S().states.end(), [](auto& st) { return !st->stopped && !st->finished; }));
}

std::size_t Routines::CountOn(const Behaviour* host) {
    return static_cast<std::size_t>(std::count_if(S().states.begin(), S().states.end(), [host](auto& st) {
        return st->hostId == host->GetInstanceID() && !st->stopped && !st->finished;
    }));
}

void Routines::RunPhase() { RunReady(false); }
void Routines::RunEndOfFrame() { RunReady(true); }

void Routines::Reset() {
    S().current = nullptr;
    S().passes = 0;
    S().states.clear();
    S().ended = 0;
}

}  // namespace engine
