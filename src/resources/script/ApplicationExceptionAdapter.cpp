/*
 * Routes calls between the host exception and its script object in both directions. A host call on
 * a virtual method first tries the script's override through Try and falls back to the
 * ApplicationException version when that yields nothing. InvokeHost is the way back: it maps a
 * member name to the same virtual methods.
 */
#include "resources/script/ApplicationExceptionAdapter.h"

using engine::script::Args;
using engine::script::Value;
using engine::script::ValueAs;
using DataMap = std::map<std::string, Value>;

engine::script::AdapterDescriptor ApplicationExceptionAdapter::Descriptor() {
    // The adapter is stored as a pointer to the host base, the same type GetBaseException asks for
    // when it reads a script's result.
    return {"ApplicationException", "ApplicationExceptionAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<ApplicationException>(
                    std::make_shared<ApplicationExceptionAdapter>(std::move(domain), std::move(obj)));
            }};
}

std::string ApplicationExceptionAdapter::Message() {
    auto v = Try(message_);
    return v ? ValueAs<std::string>(*v) : ApplicationException::Message();
}

DataMap& ApplicationExceptionAdapter::Data() {
    // The script hands back a dictionary by value; the host keeps its own copy of it.
    if (auto v = Try(data_)) {
        // The pointer form of any_cast gives null for another type, so such a result leaves the
        // host's map as it was.
        if (const auto* map = std::any_cast<DataMap>(&*v)) ApplicationException::Data() = *map;
    }
    return ApplicationException::Data();
}

ApplicationException* ApplicationExceptionAdapter::GetBaseException() {
    auto v = Try(baseException_);
    if (!v) return ApplicationException::GetBaseException();
    auto inner = ValueAs<std::shared_ptr<ApplicationException>>(*v);
    return inner ? inner.get() : this;
}

std::string ApplicationExceptionAdapter::StackTrace() {
    auto v = Try(stackTrace_);
    return v ? ValueAs<std::string>(*v) : ApplicationException::StackTrace();
}

std::string ApplicationExceptionAdapter::HelpLink() {
    auto v = Try(helpLink_);
    return v ? ValueAs<std::string>(*v) : ApplicationException::HelpLink();
}

void ApplicationExceptionAdapter::SetHelpLink(std::string value) {
    // The script gets a copy, so the value is still whole when the host default has to take it.
    if (!Try(setHelpLink_, {Value(value)})) ApplicationException::SetHelpLink(std::move(value));
}

std::string ApplicationExceptionAdapter::Source() {
    auto v = Try(source_);
    return v ? ValueAs<std::string>(*v) : ApplicationException::Source();
}

void ApplicationExceptionAdapter::SetSource(std::string value) {
    if (!Try(setSource_, {Value(value)})) ApplicationException::SetSource(std::move(value));
}

void ApplicationExceptionAdapter::GetObjectData(SerializationInfo& info, const Value& context) {
    // Passed as a pointer so that the script fills the caller's own object; InvokeHost unwraps the
    // same pointer type.
    if (!Try(objectData_, {Value(&info), context})) ApplicationException::GetObjectData(info, context);
}

std::string ApplicationExceptionAdapter::ClassName() {
    // With an empty host message this name becomes the message, so the script class shows up in
    // what().
    return ScriptInstance() && ScriptInstance()->type ? ScriptInstance()->type->FullName() : "ApplicationException";
}

// When a get_Message override calls its base, that member is still marked as running, so Message()
// skips the script and returns the host text instead of recursing.
Value ApplicationExceptionAdapter::InvokeHost(const std::string& member, Args& args) {
    // A missing argument reads as an empty string, so a setter called without one clears the
    // field.
    auto text = [&](std::size_t i) { return i < args.size() ? ValueAs<std::string>(args[i]) : std::string{}; };
    if (member == "get_Message") return Message();
    if (member == "get_Data") return Data();
    if (member == "get_StackTrace") return StackTrace();
    if (member == "get_HelpLink") return HelpLink();
    if (member == "set_HelpLink") SetHelpLink(text(0));
    if (member == "get_Source") return Source();
    if (member == "set_Source") SetSource(text(0));
    if (member == "GetObjectData" && !args.empty())
        if (auto* info = ValueAs<SerializationInfo*>(args[0]))
            GetObjectData(*info, args.size() > 1 ? args[1] : Value{});
    return {};
}
