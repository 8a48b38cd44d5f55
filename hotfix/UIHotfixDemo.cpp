#include "Classes.h"

namespace hotfix {

namespace {

constexpr float ShowSeconds = 2;

}  // namespace

// A script screen: registers its template, closes itself a little after it shows, and
// tells whoever listens when it has closed.
void DefineUIHotfixDemo(Assembly& a) {
    a.Add("LHotfixProject", "UIHotfixDemo", "BaseUI")
        .Static("RegistSystem", 1, [h = a.host](Object*, Args& args) -> Value {
            Args call{engine::script::ValueAs<std::string>(args[0]), std::string(DemoScreenPath)};
            h->Call("UIManager.RegistUI", call);
            return {};
        })
        .Member("OnAwake", 0, [h = a.host](Object*, Args&) -> Value {
            Log(h, "UIHotfixDemo OnAwake");
            return {};
        })
        .Member("OnShow", 1, [h = a.host](Object* self, Args& args) -> Value {
            const auto values = engine::script::ValueAs<Args>(args.empty() ? Value{} : args[0]);
            Log(h, "UIHotfixDemo OnShow" +
                       (values.empty() ? std::string() : " " + engine::script::ValueAs<std::string>(values[0])));
            self->CallBase("OnShow", args);
            Args later{ShowSeconds, Callback("Action", "AutoClose", 0, nullptr, self)};
            self->fields["closeKey"] = h->Call("TimeTools.DelayPlayFunction", later);
            return {};
        })
        .Member("AutoClose", 0, [h = a.host](Object*, Args&) -> Value {
            Args close{std::string(DemoScreenPath)};
            h->Call("UIManager.Close", close);
            return {};
        })
        .Member("OnClose", 0, [h = a.host](Object* self, Args& args) -> Value {
            // Closed by other means before its time: the pending close goes too.
            Args stop{self->fields["closeKey"]};
            h->Call("TimeTools.StopDelayPlayFunc", stop);
            Args closed{DemoClosedMsg, Args{std::string("UIHotfixDemo")}};
            h->Call("MsgManager.Broadcast", closed);
            self->CallBase("OnClose", args);
            return {};
        });
}

}  // namespace hotfix
