/*
 * Combines a host list cell with the script link, so a list can drive a script-written cell
 * through BaseScrollElement pointers.
 */
#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/BaseScrollElement.h"
#include "resources/script/ScriptAdapter.h"

/// Lets a script list-cell class extend `BaseScrollElement`.
class BaseScrollElementAdapter : public BaseScrollElement, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;

    void RegisterEvent(int listViewId, engine::Transform* trans) override;
    void UnRegisterEvent() override;
    void UpdateInfo(MsgArgs* args) override;
    void OnInit() override;
    void SetElement() override;
    void Dispose() override;
    void FindMember() override;
    std::string ToString() { return ToText(true); }

protected:
    engine::script::Value InvokeHost(const std::string& member, engine::script::Args& args) override;

private:
    /// True when the script's override ran.

    AdapterMember registerEvent_{"RegisterEvent", 2};
    // Running flags are kept per member. A RegisterEvent override can therefore call its base, and
    // the FindMember and OnInit calls made from there still reach the script, while RegisterEvent
    // itself goes to the host.
    AdapterMember unRegisterEvent_{"UnRegisterEvent", 0};
    AdapterMember updateInfo_{"UpdateInfo", 1};
    AdapterMember onInit_{"OnInit", 0};
    AdapterMember setElement_{"SetElement", 0};
    AdapterMember dispose_{"Dispose", 0};
    AdapterMember findMember_{"FindMember", 0};
};
