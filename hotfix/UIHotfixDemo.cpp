#include "Classes.h"

namespace hotfix {

// A script screen: registers its template and forwards its show to the base.
void DefineUIHotfixDemo(Assembly& a) {
    a.Add("LHotfixProject", "UIHotfixDemo", "BaseUI")
        .Static("RegistSystem", 1, [h = a.host](Object*, Args& args) -> Value {
            Args call{engine::script::ValueAs<std::string>(args[0]), std::string("Prefabs/UI/UIHotfixDemo")};
            h->Call("UIManager.RegistUI", call);
            return {};
        })
        .Member("OnAwake", 0, [h = a.host](Object*, Args&) -> Value {
            Log(h, "UIHotfixDemo OnAwake");
            return {};
        })
        .Member("OnShow", 1, [h = a.host](Object* self, Args& args) -> Value {
            Log(h, "UIHotfixDemo OnShow");
            self->CallBase("OnShow", args);
            return {};
        });
}

}  // namespace hotfix
