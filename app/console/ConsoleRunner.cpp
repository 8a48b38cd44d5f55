#include "app/console/ConsoleRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "app/console/ButtonFinder.h"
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

std::string ScreenText() {
    return ScreenDump::Print(ScreenLines::Collect()) + ScreenDump::PrintTargets(SceneTargets::Collect()) +
           ScreenDump::PrintLabels(engine::ImmediateGui::FrameLabels());
}

bool Shows(const std::string& text) { return ScreenText().find(text) != std::string::npos; }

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
    if (!engine::EventSystem::current()) return "input is off";
    return hit ? landedOn + engine::UITestHooks::PathOf(hit) : "nothing of the UI is there";
}

}  // namespace

bool ConsoleRunner::Execute(std::string_view line) {
    using Kind = ConsoleCommand::Kind;
    const ConsoleCommand c = ConsoleCommand::Parse(line);
    switch (c.kind) {
        case Kind::Nothing:
            break;
        case Kind::Invalid:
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
            Drag(c.point, c.to);
            break;
        case Kind::Type:
            Type(c.text);
            break;
        case Kind::Wait:
            RunFrames(-1, c.seconds);
            break;
        case Kind::Frames:
            RunFrames(c.frames, -1);
            break;
        case Kind::Expect:
        case Kind::ExpectNot:
        case Kind::ExpectScreen:
        case Kind::WaitUntil:
            if (!Check(c, line)) return !stopOnFailure_;
            break;
        case Kind::Show:
            Show();
            break;
        case Kind::Help:
            out_ << "the commands:\n" << ConsoleCommand::kHelp << "\n";
            break;
        case Kind::Quit:
            return false;
    }
    if (engine::Application::quitRequested()) {
        out_ << "the game quit\n";
        return false;
    }
    if (TimeIsUp()) return Fail(line, TimeUp(), true);
    return true;
}

bool ConsoleRunner::Check(const ConsoleCommand& c, std::string_view line) {
    using Kind = ConsoleCommand::Kind;
    switch (c.kind) {
        case Kind::Expect:
            return Shows(c.text) || Fail(line, "the screens do not show it", true);
        case Kind::ExpectNot:
            return !Shows(c.text) || Fail(line, "the screens show it", true);
        case Kind::ExpectScreen: {
            const ScreenState state = screens_ ? screens_(c.path) : ScreenState::Unknown;
            if (state == ScreenState::Unknown) return Fail(line, "no screen has that template path", false);
            return state == ScreenState::Showing || Fail(line, "that screen is not showing", true);
        }
        case Kind::WaitUntil: {
            if (WaitUntil(c.text, c.seconds)) return true;
            const std::string late = "it did not show within " + Number(c.seconds) + " s of game time";
            return Fail(line, TimeIsUp() ? TimeUp() : late, true);
        }
        default:
            return true;
    }
}

bool ConsoleRunner::WaitUntil(const std::string& text, double seconds) {
    const double deadline = engine::Time::unscaledTimeAsDouble() + seconds;
    while (!Shows(text)) {
        if (engine::Time::unscaledTimeAsDouble() >= deadline || TimeIsUp() || engine::Application::quitRequested())
            return false;
        RunFrames(1, -1);
    }
    return true;
}

bool ConsoleRunner::Fail(std::string_view line, const std::string& why, bool withScreens) {
    failed_ = true;
    if (lineNumber_ > 0) out_ << "line " << lineNumber_ << ": ";
    out_ << Trimmed(line) << " failed: " << why;
    if (withScreens)
        out_ << "; the screens show:\n" << ScreenText();
    else
        out_ << "\n";
    return !stopOnFailure_;
}

std::string ConsoleRunner::TimeUp() const { return "the run's " + Number(limit_) + " s of game time are over"; }

bool ConsoleRunner::TimeIsUp() const { return limit_ >= 0 && engine::Time::unscaledTimeAsDouble() >= limit_; }

void ConsoleRunner::RunLines(std::istream& in, bool prompt) {
    std::string line;
    stopOnFailure_ = !prompt;
    lineNumber_ = 0;
    while (true) {
        if (prompt) out_ << "> " << std::flush;
        if (!std::getline(in, line)) break;
        ++lineNumber_;
        if (!prompt && ConsoleCommand::Parse(line).kind != ConsoleCommand::Kind::Nothing) out_ << "> " << line << "\n";
        if (!Execute(line)) break;
        out_ << std::flush;
    }
    out_ << std::flush;
}

void ConsoleRunner::Show() { out_ << ScreenText(); }

void ConsoleRunner::TapPath(const std::string& path) {
    const auto shown = ScreenLines::Collect();
    const auto found = ButtonFinder::Find(shown, path);
    engine::Vector2 at;
    if (!found.button && !found.several) {
        TapSceneObject(path, found.error);
    } else if (!found.button) {
        out_ << "tap: " << found.error << "\n";
    } else if (!engine::UITestHooks::CenterOf(found.button->object.get(), at)) {
        out_ << "tap: " << found.button->fullPath << " has no place on the screen\n";
    } else if (!SceneTargets::OnScreen(at)) {
        out_ << "tap: " << found.button->fullPath << " lies off the screen, at " << PointText(at) << "\n";
    } else {
        TapPoint(at, "tap " + path);
    }
}

void ConsoleRunner::TapSceneObject(const std::string& path, const std::string& noButton) {
    using Reach = SceneTarget::Reach;
    const auto targets = SceneTargets::Collect();
    const auto found = SceneTargets::Find(targets, path);
    if (!found.target) {
        out_ << "tap: " << (found.error.empty() ? noButton : found.error) << "\n";
        return;
    }
    const SceneTarget& t = *found.target;
    const std::string where = t.fullPath + " lies ";
    switch (t.reach) {
        case Reach::Yes:
            TapPoint(t.point, "tap " + path);
            return;
        case Reach::OffScreen:
            out_ << "tap: " << where << "off the screen, at " << PointText(t.point) << "\n";
            return;
        case Reach::UnderUi:
        case Reach::UnderObject:
            out_ << "tap: " << where << "under " << t.cover << ", at " << PointText(t.point) << "\n";
            return;
        case Reach::Missed:
            out_ << "tap: " << where << "where a tap reaches nothing, at " << PointText(t.point) << "\n";
            return;
    }
}

void ConsoleRunner::Type(const std::string& text) {
    // Each field once, by the line of its own graphic.
    std::vector<const ScreenLine*> fields;
    const auto shown = ScreenLines::Collect();
    for (const ScreenCanvas& canvas : shown)
        for (const ScreenLine& line : canvas.lines) {
            engine::SceneObject* obj = line.object.get();
            if (!obj || !obj->GetComponent<engine::InputField>()) continue;
            const auto same = [obj](const ScreenLine* f) { return f->object.get() == obj; };
            if (std::none_of(fields.begin(), fields.end(), same)) fields.push_back(&line);
        }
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
    if (!SceneTargets::OnScreen(at)) {
        out_ << what << ": " << PointText(at) << " lies off the screen\n";
        return;
    }
    engine::SceneObject* hit = UnderFinger(at);
    const std::string under = UnderFingerText(hit, "it landed on ");
    // A scene object's handler records no click: what it touched is told by the hit.
    const bool sceneTap =
        engine::EventSystem::current() && hit && !engine::UIRaycast::Hit(at) && SceneTargets::TakesTaps(hit);
    const std::string touched = sceneTap ? engine::UITestHooks::PathOf(hit) : std::string();
    engine::UITestHooks::TapPoint(at, FrameSeconds());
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

void ConsoleRunner::Drag(engine::Vector2 from, engine::Vector2 to) {
    using engine::InputInjection;
    // A finger on the phones, the mouse elsewhere, as a tap goes down.
    const engine::Platform platform = engine::Application::platform();
    const bool finger = platform == engine::Platform::Android || platform == engine::Platform::IOS;
    if (!SceneTargets::OnScreen(from) || !SceneTargets::OnScreen(to)) {
        out_ << "drag " << PointText(from) << " to " << PointText(to) << ": it leaves the screen\n";
        return;
    }
    const std::string under = UnderFingerText(UnderFinger(from), "began on ");
    const double frame = FrameSeconds();
    // Down, then a few even moves a frame apart, then up.
    constexpr int moves = 4;
    if (finger) {
        InputInjection::TouchBegin(0, from);
    } else {
        InputInjection::MousePosition(from);
        InputInjection::MouseButton(0, true);
    }
    engine::Loop::StepFrames(1, frame);
    for (int i = 1; i <= moves; ++i) {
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
    frames_ += moves + 2;
    out_ << "drag " << PointText(from) << " to " << PointText(to) << ": " << under << "\n";
}

void ConsoleRunner::RunFrames(int frames, double seconds) {
    if (limit_ >= 0) {
        const double left = std::max(0.0, limit_ - engine::Time::unscaledTimeAsDouble());
        seconds = seconds < 0 ? left : std::min(seconds, left);
    }
    frames_ += engine::Loop::Run({frames, seconds, realtime_});
}

double ConsoleRunner::FrameSeconds() const {
    const int fps = engine::Time::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 30);
}
