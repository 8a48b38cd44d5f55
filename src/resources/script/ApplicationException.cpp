/*
 * Gives the host defaults of the exception, built on virtual getters so that a script's overrides
 * also shape the written data and what().
 */
#include "resources/script/ApplicationException.h"

std::string ApplicationException::Message() { return message_.empty() ? ClassName() : message_; }

void ApplicationException::GetObjectData(SerializationInfo& info, const engine::script::Value&) {
    info["Class"] = ClassName();
    info["Message"] = Message();
    info["Data"] = Data();
    info["HelpLink"] = HelpLink();
    info["StackTrace"] = StackTrace();
    info["Source"] = Source();
}

const char* ApplicationException::what() const noexcept {
    // An exception leaving a noexcept function ends the program, so a failing script message
    // becomes fixed text.
    try {
        // Message() may run script code, which is not const.
        what_ = const_cast<ApplicationException*>(this)->Message();
    } catch (...) {
        what_ = "ApplicationException";
    }
    return what_.c_str();
}
