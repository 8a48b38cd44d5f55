#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/console/ConsoleCommand.h"

/// Runs the console's commands against the frame loop and writes what they did.
class ConsoleRunner {
public:
    /// `realtime` paces `wait` and `frames` by the target frame rate, as the app's loop does.
    ConsoleRunner(std::ostream& out, bool realtime) : out_(out), realtime_(realtime) {}

    /// Runs one line; answers false once the console is to stop (`quit`, or the game quit).
    bool Execute(std::string_view line);
    /// Runs the lines of `in` until its end or a stop. With `prompt` it asks for each
    /// line; without, it echoes each command so the output reads as a transcript.
    void RunLines(std::istream& in, bool prompt);
    /// Writes the visible screen.
    void Show();

    int framesRun() const { return frames_; }

private:
    void TapPath(const std::string& path);
    void TapPoint(engine::Vector2 at, const std::string& what);
    void RunFrames(int frames, double seconds);
    double FrameSeconds() const;

    std::ostream& out_;
    bool realtime_;
    int frames_ = 0;
};
