/*
 * Gathers text in a string buffer and hands it to the engine's console at each flush.
 */
#include "app/console/ConsoleOutput.h"

#include "engine/core/Console.h"

ConsoleOutput::ConsoleOutput() : std::ostream(&buffer_) {}

// Flushes while buffer_ still exists; the base stream is destroyed after it.
ConsoleOutput::~ConsoleOutput() { flush(); }

int ConsoleOutput::Buffer::sync() {
    const std::string text = str();
    if (!text.empty()) engine::Console::WriteOutput(text);
    str({});
    return 0;
}
