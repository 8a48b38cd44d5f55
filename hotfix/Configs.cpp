#include <map>

#include "Classes.h"

namespace hotfix {

// The script side's own table registry: the host hands each table's rows over, then
// calls Install.
void DefineConfigs(Assembly& a) {
    auto& configs = a.Add("", "Configs");
    configs.staticFields["DemoConfigDict"] = Value{};
    configs.Static("Install", 0, [h = a.host, &configs](Object*, Args&) -> Value {
        const auto rows = engine::script::ValueAs<std::map<int, std::string>>(configs.staticFields["DemoConfigDict"]);
        Log(h, "Configs.Install DemoConfig rows: " + std::to_string(rows.size()));
        return {};
    });
}

}  // namespace hotfix
