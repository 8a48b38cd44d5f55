/*
 * Joins the host exception type and the script link in one object, so host code can throw, catch
 * and query a script exception as an ApplicationException. Each overridable member has its own
 * AdapterMember, which keeps the lookup result and running flag for this object alone.
 */
#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ApplicationException.h"
#include "resources/script/ScriptAdapter.h"

/// Lets a script exception class extend `ApplicationException`; each member without an
/// override keeps the host type's own behaviour.
class ApplicationExceptionAdapter : public ApplicationException, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;

    std::string Message() override;
    std::map<std::string, engine::script::Value>& Data() override;
    ApplicationException* GetBaseException() override;
    std::string StackTrace() override;
    std::string HelpLink() override;
    void SetHelpLink(std::string value) override;
    std::string Source() override;
    void SetSource(std::string value) override;
    void GetObjectData(SerializationInfo& info, const engine::script::Value& context) override;
    std::string ToString() { return ToText(true); }

protected:
    engine::script::Value InvokeHost(const std::string& member, engine::script::Args& args) override;
    // Feeds the host's Message() fallback and the "Class" entry of GetObjectData.
    std::string ClassName() override;

private:

    // Name and parameter count together select the script method. Properties are looked up by
    // their accessor names, so a getter takes 0 parameters and its setter 1.
    AdapterMember message_{"get_Message", 0};
    AdapterMember data_{"get_Data", 0};
    AdapterMember baseException_{"GetBaseException", 0};
    AdapterMember stackTrace_{"get_StackTrace", 0};
    AdapterMember helpLink_{"get_HelpLink", 0};
    AdapterMember setHelpLink_{"set_HelpLink", 1};
    AdapterMember source_{"get_Source", 0};
    AdapterMember setSource_{"set_Source", 1};
    AdapterMember objectData_{"GetObjectData", 2};
};
