#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/script/ScriptType.h"
#include "resources/script/SerializationInfo.h"

/// The host's application-exception type that script exceptions extend. `what()` gives
/// `Message()`, so a script's own message reaches whoever catches it on the host side.
class ApplicationException : public std::exception {
public:
    explicit ApplicationException(std::string message = {}) : message_(std::move(message)) {}

    virtual std::string Message();
    virtual std::map<std::string, engine::script::Value>& Data() { return data_; }
    /// The innermost cause; this host nests none, so the exception itself.
    virtual ApplicationException* GetBaseException() { return this; }
    /// Empty: the host records no stack for its exceptions.
    virtual std::string StackTrace() { return {}; }
    virtual std::string HelpLink() { return helpLink_; }
    virtual void SetHelpLink(std::string value) { helpLink_ = std::move(value); }
    virtual std::string Source() { return source_; }
    virtual void SetSource(std::string value) { source_ = std::move(value); }
    /// Writes "Class", "Message", "Data", "HelpLink", "StackTrace" and "Source".
    virtual void GetObjectData(SerializationInfo& info, const engine::script::Value& context);

    const char* what() const noexcept override;

protected:
    virtual std::string ClassName() { return "ApplicationException"; }

private:
    std::string message_;
    std::map<std::string, engine::script::Value> data_;
    std::string helpLink_;
    std::string source_;
    mutable std::string what_;
};
