#pragma once
#include "engine/core/Component.h"
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// Lets a script class be a component. The engine calls `Awake` as soon as the
/// component is added, before the script object is linked: that call does nothing,
/// and the first call with an object runs the script constructor, then its `Awake`.
class ComponentAdapter : public engine::Behaviour, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    void Attach(std::shared_ptr<engine::script::Interpreter> domain, std::shared_ptr<engine::script::Object> obj) {
        Link(std::move(domain), std::move(obj));
    }
    void Awake() override;
    std::string ToString() { return ToText(); }

protected:
    void Start() override { Try(start_); }
    void Update() override { Try(update_); }
    void LateUpdate() override { Try(lateUpdate_); }

private:

    bool isAwaken_ = false;
    AdapterMember awake_{"Awake", 0};
    AdapterMember start_{"Start", 0};
    AdapterMember update_{"Update", 0};
    AdapterMember lateUpdate_{"LateUpdate", 0};
};
