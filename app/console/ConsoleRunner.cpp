#include "app/console/ConsoleRunner.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "app/console/ButtonFinder.h"
#include "app/console/ScreenDump.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerClicks.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"

namespace {

std::string PointText(engine::Vector2 p) {
    auto number = [](float v) {
        std::string s = std::to_string(std::round(v * 100) / 100);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "(" + number(p.x) + ", " + number(p.y) + ")";
}

}  // namespace

bool ConsoleRunner::Execute(std::string_view line) {
    using Kind = ConsoleCommand::Kind;
    const ConsoleCommand c = ConsoleCommand::Parse(line);
    switch (c.kind) {
        case Kind::Nothing:
            break;
        case Kind::Invalid:
            out_ << c.error << "\n";
            break;
        case Kind::TapPath:
            TapPath(c.path);
            break;
        case Kind::TapPoint:
            TapPoint(c.point, "tap " + PointText(c.point));
            break;
        case Kind::Wait:
            RunFrames(-1, c.seconds);
            break;
        case Kind::Frames:
            RunFrames(c.frames, -1);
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
    return true;
}

void ConsoleRunner::RunLines(std::istream& in, bool prompt) {
    std::string line;
    while (true) {
        if (prompt) out_ << "> " << std::flush;
        if (!std::getline(in, line)) break;
        if (!prompt && ConsoleCommand::Parse(line).kind != ConsoleCommand::Kind::Nothing) out_ << "> " << line << "\n";
        if (!Execute(line)) break;
        out_ << std::flush;
    }
    out_ << std::flush;
}

void ConsoleRunner::Show() {
    out_ << ScreenDump::Print(ScreenLines::Collect());
    out_ << ScreenDump::PrintLabels(engine::ImmediateGui::FrameLabels());
}

void ConsoleRunner::TapPath(const std::string& path) {
    const auto shown = ScreenLines::Collect();
    const auto found = ButtonFinder::Find(shown, path);
    engine::Vector2 at;
    if (!found.button) {
        out_ << "tap: " << found.error << "\n";
    } else if (!engine::UITestHooks::CenterOf(found.button->object.get(), at)) {
        out_ << "tap: " << found.button->fullPath << " has no place on the screen\n";
    } else {
        TapPoint(at, "tap " + path);
    }
}

void ConsoleRunner::TapPoint(engine::Vector2 at, const std::string& what) {
    // What a player would touch there, for the report when no button takes the tap.
    engine::SceneObject* hit = engine::UIRaycast::Hit(at);
    const std::string hitPath = hit ? engine::UITestHooks::PathOf(hit) : std::string();
    const bool inputOn = engine::EventSystem::current() != nullptr;
    engine::UITestHooks::TapPoint(at, FrameSeconds());
    frames_ += 2;
    out_ << what << ": ";
    // By the path taken at the click: the click may have closed its screen.
    if (const std::string& clicked = engine::PointerClicks::lastClickedPath(); !clicked.empty()) {
        out_ << "clicked " << clicked << "\n";
        return;
    }
    out_ << "no button took the tap at " << PointText(at);
    if (!inputOn)
        out_ << "; input is off";
    else if (!hit)
        out_ << "; nothing of the UI is there";
    else
        out_ << "; it landed on " << hitPath;
    out_ << "\n";
}

void ConsoleRunner::RunFrames(int frames, double seconds) {
    frames_ += engine::Loop::Run({frames, seconds, realtime_});
}

double ConsoleRunner::FrameSeconds() const {
    const int fps = engine::Time::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 30);
}
