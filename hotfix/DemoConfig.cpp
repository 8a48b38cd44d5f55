/*
 * Turns a table's text into a map from id to name, line by line.
 */
#include <map>
#include <sstream>

#include "Classes.h"

namespace hotfix {

// Rows "id,name" after the three header rows.
void DefineDemoConfig(Assembly& a) {
    a.Add("", "DemoConfig").Static("ReturnDictionary", 1, [](Object*, Args& args) -> Value {
        std::map<int, std::string> rows;
        std::istringstream in(engine::script::ValueAs<std::string>(args[0]));
        std::string line;
        for (int n = 0; std::getline(in, line); ++n) {
            if (n < 3 || line.empty()) continue;
            const auto comma = line.find(',');
            try {
                // Without a comma the whole line is the id and the name stays empty; "7,Tom,x"
                // gives 7 and "Tom,x". A repeated id overwrites the earlier name.
                rows[std::stoi(line.substr(0, comma))] = comma == std::string::npos ? "" : line.substr(comma + 1);
            } catch (const std::exception&) {
            }
        }
        return rows;
    });
}

}  // namespace hotfix
