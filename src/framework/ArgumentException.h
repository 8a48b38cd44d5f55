#pragma once
#include <stdexcept>
#include <string>

/// A bad argument, naming the parameter at fault.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

/// A missing argument, naming the parameter.
class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException(const std::string& message, std::string paramName)
        : ArgumentException(message, std::move(paramName)) {}
};
