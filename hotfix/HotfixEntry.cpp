#include "Classes.h"

namespace hotfix {

void DefineHotfixEntry(Assembly& a) {
    a.Add("LHotfixProject", "HotfixEntry")
        .Static("PreStart", 0, [h = a.host](Object*, Args&) -> Value {
            Log(h, ">>>>执行预加载或初始化", Yellow);
            return {};
        })
        .Static("Start", 0, [h = a.host](Object*, Args&) -> Value {
            Log(h, "《《《 --- HotFix version v1.0.0 --- 》》》", Yellow);
            return {};
        });
}

}  // namespace hotfix
