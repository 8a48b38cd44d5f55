#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/console/ConsoleCommand.h"
#include "app/console/ControlFinder.h"

/// Runs the console's commands against the frame loop and writes what they did.
class ConsoleRunner {
public:
    enum class ScreenState { Unknown, Closed, Showing };
    /// Where a screen of a template path stands; asked of the game above the console.
    using ScreenCheck = std::function<ScreenState(const std::string& path)>;

    /// `realtime` paces `wait` and `frames` by the target frame rate, as the app's loop does.
    ConsoleRunner(std::ostream& out, bool realtime) : out_(out), realtime_(realtime) {}

    void SetScreenCheck(ScreenCheck check) { screens_ = std::move(check); }
    /// No command runs the game past this much unscaled game time; reaching it fails the run.
    void SetTimeLimit(double seconds) { limit_ = seconds; }

    /// Runs one line; answers false once the console is to stop (`quit`, the game quit, a
    /// failed check or the time limit).
    bool Execute(std::string_view line);
    /// Runs the lines of `in` until its end or a stop. With `prompt` it asks for each
    /// line and a failed check does not stop it; without, it echoes each command so the
    /// output reads as a transcript.
    void RunLines(std::istream& in, bool prompt);
    /// Writes the visible screen: what a player reads and touches, with `images` the images too.
    void Show(bool images = false);

    int framesRun() const { return frames_; }
    /// A check failed or the time limit cut the run short.
    bool failed() const { return failed_; }

private:
    /// The control found for `path` when it lies where a finger can be; else says why not
    /// after `command` and answers null.
    const ScreenLine* Placed(const ControlFinder::Result& found, const std::string& path, const char* command);
    void TapPath(const std::string& path);
    /// A scene object that takes taps, tapped at its screen point when a finger reaches it there.
    void TapSceneObject(const std::string& path);
    void TapPoint(engine::Vector2 at, const std::string& what);
    /// The control a drag may start on, or null after saying why not.
    const ScreenLine* DragStart(const std::vector<ScreenCanvas>& shown, const std::string& path);
    void DragPath(const std::string& path, engine::Vector2 to);
    /// `drag PATH PATH2`, split where both halves name a control.
    void DragPaths(const std::string& paths);
    /// Down at `from`, moves, up at `to`; `what` heads the answer.
    void Drag(engine::Vector2 from, engine::Vector2 to, const std::string& what);
    void Type(const std::string& text);
    void RunFrames(int frames, double seconds);
    /// Answers whether the check passed; says why not.
    bool Check(const ConsoleCommand& c, std::string_view line);
    bool WaitUntil(const std::string& text, double seconds);
    /// Records a failure and answers whether the console goes on.
    bool Fail(std::string_view line, const std::string& why, bool withScreens);
    bool TimeIsUp() const;
    std::string TimeUp() const;
    double FrameSeconds() const;

    std::ostream& out_;
    bool realtime_;
    ScreenCheck screens_;
    double limit_ = -1;
    int frames_ = 0;
    int lineNumber_ = 0;
    bool stopOnFailure_ = true;
    bool failed_ = false;
};
