#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "resources/script/BaseScrollElement.h"

namespace engine {
class Transform;
}
class RondixRect;

/// Where a list's content children come from (the pool, by the cell template's path) and
/// which cell object each child carries.
class RondixTemplateSource {
public:
    using Cells = std::map<engine::InstanceId, std::shared_ptr<BaseScrollElement>>;

    std::string templateName;
    /// Makes the cell object for a newly bound row; the owning screen sets it before the first fill.
    std::function<std::shared_ptr<BaseScrollElement>()> ExecuteTypeScript;

    /// Every live binding of every list: list instance id -> content child id -> cell.
    static std::map<int, Cells>& ScrollElementDict();

    /// A new content child from the pool, bound to `row`; null with a log line when the
    /// pool has no such template.
    engine::Transform* GetObject(RondixRect* list, int row);
    /// Gives `child` a fresh cell object for `row`, disposing of the one it had.
    void BindElementScript(engine::Transform* child, RondixRect* list, int row);
    /// Drops the child's cell object and returns the child to the pool. Throws
    /// `GameException` when the child carries no cell object of this list.
    void ReturnObject(RondixRect* list, engine::Transform* child);
    /// The cell object of `list` showing `row`, or null.
    static BaseScrollElement* GetBindElementScript(RondixRect* list, int row);
};
