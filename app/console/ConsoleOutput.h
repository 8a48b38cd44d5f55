#pragma once
#include <ostream>
#include <sstream>

/// Standard output for the console: what is written collects until a flush, then goes
/// out in one piece between log lines, so a screen dump is never cut by the log.
class ConsoleOutput : public std::ostream {
public:
    ConsoleOutput();
    ~ConsoleOutput() override;

private:
    class Buffer : public std::stringbuf {
    protected:
        int sync() override;
    };
    Buffer buffer_;
};
