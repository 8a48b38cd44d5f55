/*
 * Start registers two callbacks with the host's message manager, and the rest happens when those
 * messages arrive: the start-up event shows the demo screen, and the closing message logs the name
 * it carries.
 */
#include "Classes.h"

namespace hotfix {

// The entries; at start-up the demo screen comes up, and its closing is reported back.
void DefineHotfixEntry(Assembly& a) {
    auto& entry = a.Add("LHotfixProject", "HotfixEntry");
    entry
        .Static("PreStart", 0, [h = a.host](Object*, Args&) -> Value {
            Log(h, ">>>>执行预加载或初始化", Yellow);
            return {};
        })
        .Static("Start", 0, [h = a.host, t = &entry](Object*, Args&) -> Value {
            Log(h, "《《《 --- HotFix version v1.0.0 --- 》》》", Yellow);
            // The callback carries the type and no object, because OnStartUp is a static method
            // that the host finds by name.
            Args onStartUp{std::string(StartUpEvent), Callback("Action<MsgArgs>", "OnStartUp", 1, t)};
            h->Call("MsgManager.Register", onStartUp);
            Args onClosed{DemoClosedMsg, Callback("Action<MsgArgs>", "OnDemoClosed", 1, t)};
            h->Call("MsgManager.Register", onClosed);
            return {};
        })
        .Static("OnStartUp", 1, [h = a.host](Object*, Args&) -> Value {
            // The inner list is a single value holding the screen's own arguments, the shape that
            // OnShow of UIHotfixDemo unpacks.
            Args show{std::string(DemoScreenPath), Args{std::string("HotFix")}};
            h->Call("UIManager.Show", show);
            return {};
        })
        .Static("OnDemoClosed", 1, [h = a.host](Object*, Args& args) -> Value {
            const auto values = engine::script::ValueAs<Args>(args.empty() ? Value{} : args[0]);
            Log(h, "HotFix demo closed: " + (values.empty() ? std::string() : engine::script::ValueAs<std::string>(values[0])));
            return {};
        });
}

}  // namespace hotfix
