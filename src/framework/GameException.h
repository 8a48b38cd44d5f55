#pragma once
#include <map>
#include <stdexcept>
#include <string>

/// An exception with a data dictionary, as the game's exceptions carry one; `Log`
/// prints a "StackTrace" entry before the text.
class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
    std::map<std::string, std::string> Data;
};
