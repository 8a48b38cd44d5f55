/*
 * Carries out console lines against the running game and reports what came of them as text.
 * RunLines reads a line, Execute parses it and hands it to a handler, and the handlers act by
 * injecting input, setting a field or stepping the engine's loop. Paths are looked up in screens
 * collected anew for the command, and the text checks search what `show all` prints. RunLines sets
 * stopOnFailure_ and lineNumber_ before it calls Execute, because Fail reads both to decide
 * whether to stop and which line to name.
 */
#include "app/console/ConsoleRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "app/console/ControlFinder.h"
#include "app/console/SceneTargets.h"
#include "app/console/ScreenDump.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/ui/ColliderHitTester.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerClicks.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"

namespace {

std::string Number(double v) {
    std::string s = std::to_string(std::round(v * 100) / 100);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string PointText(engine::Vector2 p) { return "(" + Number(p.x) + ", " + Number(p.y) + ")"; }

// What show prints; the checks read the whole of it, images included.
std::string ScreenText(bool images) {
    std::string text = ScreenDump::Print(ScreenLines::Collect(), images) +
                       ScreenDump::PrintTargets(SceneTargets::Collect()) +
                       ScreenDump::PrintLabels(engine::ImmediateGui::FrameLabels());
    // Part of the searched text as well, so `expect input is off` holds while no event system is
    // current.
    if (!engine::EventSystem::current()) text += "input is off: no tap reaches the screen now\n";
    return text;
}

// A plain substring search that minds case: `expect Lv. 2` also holds when the screens show Lv.
// 20.
bool Shows(const std::string& text) { return ScreenText(true).find(text) != std::string::npos; }

// The result is a view into the argument, so code that keeps it longer than the string must copy
// it, as DragPaths does.
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// What a player would touch at a point, the UI over the scene; taken before the touch, which
// may close the screen there.
engine::SceneObject* UnderFinger(engine::Vector2 at) {
    if (engine::SceneObject* ui = engine::UIRaycast::Hit(at)) return ui;
    return engine::ColliderHitTester::Hit(at);
}

std::string UnderFingerText(engine::SceneObject* hit, const char* landedOn) {
    // Asked first, because an object may lie at the point even while no touch can reach it.
    if (!engine::EventSystem::current()) return "input is off";
    return hit ? landedOn + engine::UITestHooks::PathOf(hit) : "nothing of the UI is there";
}

}  // namespace

// Answers whether to go on; RunLines stops at false. A tap, drag or type that cannot be done only
// prints why and goes on. A failed or unreadable check and a spent time limit go through Fail,
// which ends a script but not a prompt.
bool ConsoleRunner::Execute(std::string_view line) {
    using Kind = ConsoleCommand::Kind;
    const ConsoleCommand c = ConsoleCommand::Parse(line);
    switch (c.kind) {
        case Kind::Nothing:
            break;
        case Kind::Invalid:
            // A mistyped check counts as failed; if it only printed its error, a script could pass
            // without having checked anything.
            if (c.check) return Fail(line, c.error, false);
            out_ << c.error << "\n";
            break;
        case Kind::TapPath:
            TapPath(c.path);
            break;
        case Kind::TapPoint:
            TapPoint(c.point, "tap " + PointText(c.point));
            break;
        case Kind::Drag:
            Drag(c.point, c.to, "drag " + PointText(c.point) + " to " + PointText(c.to));
            break;
        case Kind::DragPath:
            DragPath(c.path, c.to);
            break;
        case Kind::DragPaths:
            DragPaths(c.text);
            break;
        case Kind::Type:
            Type(c.text);
            break;
        case Kind::Wait:
            // The -1 leaves the frame count open here, as it leaves the time open for `frames`.
            RunFrames(-1, c.seconds);
            break;
        case Kind::Frames:
            RunFrames(c.frames, -1);
            break;
        case Kind::Expect:
        case Kind::ExpectNot:
        case Kind::ExpectScreen:
        case Kind::WaitUntil:
            // In a script a failed check leaves here, before the time limit below could report the
            // same line again.
            if (!Check(c, line)) return !stopOnFailure_;
            break;
        case Kind::Show:
            Show(c.all);
            break;
        case Kind::Help:
            out_ << "the commands:\n" << ConsoleCommand::kHelp << "\n";
            break;
        case Kind::Quit:
            return false;
    }
    // Comes before the time limit, so when a command brings both, the run ends as a quit and is
    // not marked failed for time.
    if (engine::Application::quitRequested()) {
        out_ << "the game quit\n";
        return false;
    }
    // A command that uses up the limit fails here even when it is the last of its script.
    if (TimeIsUp()) return Fail(line, TimeUp(), true);
    return true;
}

// True means go on: the check held, or it failed while stopOnFailure_ is off. The failure itself
// is kept in failed_.
bool ConsoleRunner::Check(const ConsoleCommand& c, std::string_view line) {
    using Kind = ConsoleCommand::Kind;
    switch (c.kind) {
        case Kind::Expect:
            return Shows(c.text) || Fail(line, "the screens do not show it", true);
        case Kind::ExpectNot:
            return !Shows(c.text) || Fail(line, "the screens show it", true);
        case Kind::ExpectScreen: {
            // Without a screens_ callback the state is Unknown, so `expect-screen` then fails for
            // every path.
            const ScreenState state = screens_ ? screens_(c.path) : ScreenState::Unknown;
            if (state == ScreenState::Unknown) return Fail(line, "no screen has that template path", false);
            return state == ScreenState::Showing || Fail(line, "that screen is not showing", true);
        }
        case Kind::WaitUntil: {
            if (WaitUntil(c.text, c.seconds)) return true;
            const std::string late = "it did not show within " + Number(c.seconds) + " s of game time";
            // The run's limit can end the wait before its own deadline; the reason then names the
            // limit.
            return Fail(line, TimeIsUp() ? TimeUp() : late, true);
        }
        default:
            return true;
    }
}

// Looks before it runs anything, so a text already showing passes without a frame, even with 0
// seconds. After that it looks again after each single frame and before testing the deadline, so a
// text that arrives with the last frame still counts. The unscaled clock keeps a slowed game from
// stretching the wait.
bool ConsoleRunner::WaitUntil(const std::string& text, double seconds) {
    const double deadline = engine::Time::unscaledTimeAsDouble() + seconds;
    while (!Shows(text)) {
        if (engine::Time::unscaledTimeAsDouble() >= deadline || TimeIsUp() || engine::Application::quitRequested())
            return false;
        RunFrames(1, -1);
    }
    return true;
}

// Nothing here clears failed_ again, so one failed check at a prompt still decides the outcome
// after later ones hold.
bool ConsoleRunner::Fail(std::string_view line, const std::string& why, bool withScreens) {
    failed_ = true;
    // RunLines counts from 1, so 0 means no line has been read and no number is printed.
    if (lineNumber_ > 0) out_ << "line " << lineNumber_ << ": ";
    out_ << Trimmed(line) << " failed: " << why;
    if (withScreens)
        out_ << "; the screens show:\n" << ScreenText(true);
    else
        out_ << "\n";
    return !stopOnFailure_;
}

std::string ConsoleRunner::TimeUp() const { return "the run's " + Number(limit_) + " s of game time are over"; }

// A negative limit means none. It is held against the engine's own clock, not the time since
// RunLines began, so game time that passed earlier counts too.
bool ConsoleRunner::TimeIsUp() const { return limit_ >= 0 && engine::Time::unscaledTimeAsDouble() >= limit_; }

void ConsoleRunner::RunLines(std::istream& in, bool prompt) {
    std::string line;
    // Without a prompt the input is treated as a script, piped standard input included, and the
    // first failure ends it.
    stopOnFailure_ = !prompt;
    lineNumber_ = 0;
    while (true) {
        // Flushed so that the prompt is out before getline waits for the user.
        if (prompt) out_ << "> " << std::flush;
        if (!std::getline(in, line)) break;
        ++lineNumber_;
        // Parsed here only to leave blank lines and notes out of the echo; they are still counted,
        // so a reported number matches the line in the script.
        if (!prompt && ConsoleCommand::Parse(line).kind != ConsoleCommand::Kind::Nothing) out_ << "> " << line << "\n";
        if (!Execute(line)) break;
        out_ << std::flush;
    }
    // Also reached when Execute ends the loop, which skips the flush above; the report of the last
    // line goes out here.
    out_ << std::flush;
}

void ConsoleRunner::Show(bool images) { out_ << ScreenText(images); }

// Answers the control only if it was found, has a place and lies on the screen; otherwise it
// prints the reason under the command's name and answers null. The place is tested before the
// point is used.
const ScreenLine* ConsoleRunner::Placed(const ControlFinder::Result& found, const std::string& path,
                                        const char* command) {
    const ScreenLine* c = found.control;
    if (!c) {
        out_ << command << ": "
             << (found.error.empty() ? "no control shows at \"" + path + "\" (show lists them)" : found.error) << "\n";
    } else if (!c->placed) {
        out_ << command << ": " << c->fullPath << " has no place on the screen\n";
    } else if (!TapReach::OnScreen(c->point)) {
        out_ << command << ": " << c->fullPath << " lies off the screen, at " << PointText(c->point) << "\n";
    } else {
        return c;
    }
    return nullptr;
}

void ConsoleRunner::TapPath(const std::string& path) {
    const auto shown = ScreenLines::Collect();
    const auto found = ControlFinder::Find(shown, path);
    // No control of that path: a scene object may have it.
    if (!found.control && found.error.empty())
        TapSceneObject(path);
    else if (const ScreenLine* control = Placed(found, path, "tap"))
        TapPoint(control->point, "tap " + path);
}

// Injects a tap only when the target can be reached. Otherwise it says what is in the way, so the
// tap does not land on whatever covers the object.
void ConsoleRunner::TapSceneObject(const std::string& path) {
    using Reach = TapReach::Kind;
    const auto targets = SceneTargets::Collect();
    const auto found = SceneTargets::Find(targets, path);
    if (!found.target) {
        out_ << "tap: "
             << (found.error.empty() ? "no control or scene object shows at \"" + path + "\" (show lists them)"
                                     : found.error)
             << "\n";
        return;
    }
    const SceneTarget& t = *found.target;
    const std::string where = t.fullPath + " lies ";
    switch (t.reach.kind) {
        case Reach::Yes:
            TapPoint(t.point, "tap " + path);
            return;
        case Reach::OffScreen:
            out_ << "tap: " << where << "off the screen, at " << PointText(t.point) << "\n";
            return;
        case Reach::UnderUi:
        case Reach::UnderObject:
            out_ << "tap: " << where << "under " << t.reach.cover << ", at " << PointText(t.point) << "\n";
            return;
        case Reach::Missed:
            out_ << "tap: " << where << "where a tap reaches nothing, at " << PointText(t.point) << "\n";
            return;
    }
}

// The command names no field, so exactly one must show; with several, their paths are printed and
// none is changed. No frame is run here, so anything the game leaves to its next frame waits for a
// later command.
void ConsoleRunner::Type(const std::string& text) {
    std::vector<const ScreenLine*> fields;
    const auto shown = ScreenLines::Collect();
    for (const ScreenCanvas& canvas : shown)
        for (const ScreenLine& line : canvas.lines)
            if (line.kind == ScreenLine::Kind::Field) fields.push_back(&line);
    if (fields.size() != 1) {
        out_ << "type: "
             << (fields.empty() ? "no text field shows" : std::to_string(fields.size()) + " text fields show:");
        for (const ScreenLine* f : fields) out_ << " " << f->fullPath;
        out_ << "\n";
        return;
    }
    fields.front()->object->GetComponent<engine::InputField>()->SetText(text);
    out_ << "type: " << fields.front()->fullPath << " holds \"" << text << "\"\n";
}

void ConsoleRunner::TapPoint(engine::Vector2 at, const std::string& what) {
    if (!TapReach::OnScreen(at)) {
        out_ << what << ": " << PointText(at) << " lies off the screen\n";
        return;
    }
    engine::SceneObject* hit = UnderFinger(at);
    // Made into text before the tap, so the report below need not go through `hit`, which the tap
    // may have destroyed.
    const std::string under = UnderFingerText(hit, "it landed on ");
    // A scene object's handler records no click: what it touched is told by the hit.
    const bool sceneTap =
        engine::EventSystem::current() && hit && !engine::UIRaycast::Hit(at) && SceneTargets::TakesTaps(hit);
    // Filled only when input is on, no UI lies over the point and the object takes taps; otherwise
    // it stays empty and the report falls through to the last line.
    const std::string touched = sceneTap ? engine::UITestHooks::PathOf(hit) : std::string();
    engine::UITestHooks::TapPoint(at, FrameSeconds());
    // The hook is given a frame length and steps the loop itself, past RunFrames, so its frames
    // are added by hand.
    frames_ += 2;
    out_ << what << ": ";
    // By the path taken at the click: the click may have closed its screen.
    if (const std::string& clicked = engine::PointerClicks::lastClickedPath(); !clicked.empty()) {
        out_ << "clicked " << clicked << "\n";
        return;
    }
    if (!touched.empty()) {
        out_ << "touched " << touched << "\n";
        return;
    }
    out_ << "no button took the tap at " << PointText(at) << "; " << under << "\n";
}

// Only the start must take drags. DragPaths sends the end through Placed alone, so the drop may be
// on a control that cannot be dragged itself.
const ScreenLine* ConsoleRunner::DragStart(const std::vector<ScreenCanvas>& shown, const std::string& path) {
    const ScreenLine* from = Placed(ControlFinder::Find(shown, path), path, "drag");
    if (from && !ScreenLines::TakesDrag(from->object.get())) {
        out_ << "drag: " << from->fullPath << " takes no drag (show lists what does)\n";
        return nullptr;
    }
    return from;
}

void ConsoleRunner::DragPath(const std::string& path, engine::Vector2 to) {
    const auto shown = ScreenLines::Collect();
    if (const ScreenLine* from = DragStart(shown, path)) Drag(from->point, to, "drag " + path + " to " + PointText(to));
}

void ConsoleRunner::DragPaths(const std::string& paths) {
    // Names may hold spaces: each split that gives two controls is a reading of the line.
    const auto shown = ScreenLines::Collect();
    std::vector<std::pair<std::string, std::string>> readings;
    // Tries the split at each blank. `Slot 1 Slot 2` gives `Slot` + `1 Slot 2`, `Slot 1` + `Slot
    // 2` and `Slot 1 Slot` + `2`; if only the middle pair names two controls, that is the reading.
    for (auto space = paths.find(' '); space != std::string::npos; space = paths.find(' ', space + 1)) {
        std::string first(Trimmed(std::string_view(paths).substr(0, space)));
        std::string second(Trimmed(std::string_view(paths).substr(space + 1)));
        if (ControlFinder::Find(shown, first).control && ControlFinder::Find(shown, second).control)
            readings.emplace_back(std::move(first), std::move(second));
    }
    if (readings.size() != 1) {
        out_ << "drag: \"" << paths << "\" "
             << (readings.empty() ? "names no control and then another (show lists them)"
                                  : "reads as two controls' paths in " + std::to_string(readings.size()) +
                                        " ways; give more of the paths")
             << "\n";
        return;
    }
    const auto& [first, second] = readings.front();
    const ScreenLine* from = DragStart(shown, first);
    // Looked up only when the start is good, so a bad line prints one reason and not two.
    const ScreenLine* to = from ? Placed(ControlFinder::Find(shown, second), second, "drag") : nullptr;
    if (to) Drag(from->point, to->point, "drag " + first + " to " + second);
}

void ConsoleRunner::Drag(engine::Vector2 from, engine::Vector2 to, const std::string& what) {
    using engine::InputInjection;
    // A finger on the phones, the mouse elsewhere, as a tap goes down.
    const engine::Platform platform = engine::Application::platform();
    const bool finger = platform == engine::Platform::Android || platform == engine::Platform::IOS;
    if (!TapReach::OnScreen(from) || !TapReach::OnScreen(to)) {
        out_ << what << ": it leaves the screen\n";
        return;
    }
    const std::string under = UnderFingerText(UnderFinger(from), "began on ");
    const double frame = FrameSeconds();
    // Down, then a few even moves a frame apart, then up.
    constexpr int moves = 4;
    // A touch brings its position along, but the mouse must be moved first, or the button would go
    // down where the pointer last was.
    if (finger) {
        InputInjection::TouchBegin(0, from);
    } else {
        InputInjection::MousePosition(from);
        InputInjection::MouseButton(0, true);
    }
    // A frame runs after each injection, so the game meets the press, every move and the release
    // one at a time.
    engine::Loop::StepFrames(1, frame);
    for (int i = 1; i <= moves; ++i) {
        // From (0, 0) to (100, 40) the moves go to (25, 10), (50, 20), (75, 30) and (100, 40).
        // Without the cast the whole-number division would give 0 for all but the last.
        const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / moves);
        if (finger)
            InputInjection::TouchMove(0, at);
        else
            InputInjection::MousePosition(at);
        engine::Loop::StepFrames(1, frame);
    }
    if (finger)
        InputInjection::TouchEnd(0, to);
    else
        InputInjection::MouseButton(0, false);
    engine::Loop::StepFrames(1, frame);
    // One frame down, four moves and one up make 6.
    frames_ += moves + 2;
    out_ << what << ": " << under << "\n";
}

// Cuts the time to what the limit leaves. With a limit of 10 and the clock at 8, `wait 5` runs for
// 2 s, and `frames`, which comes with -1, gets those 2 s as a bound beside its count.
void ConsoleRunner::RunFrames(int frames, double seconds) {
    if (limit_ >= 0) {
        // Held at 0 once the clock is past the limit, since a negative time would mean no bound.
        const double left = std::max(0.0, limit_ - engine::Time::unscaledTimeAsDouble());
        seconds = seconds < 0 ? left : std::min(seconds, left);
    }
    // Adds the count the loop answers, as a wait names no number of frames and the limit may end a
    // run early.
    frames_ += engine::Loop::Run({frames, seconds, realtime_});
}

// The step for taps and drags: a target rate of 60 gives 1/60 s. A rate of 0 or less falls back to
// 30, which also avoids dividing by 0.
double ConsoleRunner::FrameSeconds() const {
    const int fps = engine::Time::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 30);
}
