#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateContext.h"

class RondixRect;

/// Reads a list view's template settings: node paths of "content", "viewport" and the
/// scrollbars, the cell template "templateName", and the motion values.
class RondixRectSettings {
public:
    static void Apply(RondixRect& list, const nlohmann::json& j, const engine::TemplateContext& ctx);
    /// Registers "RondixVerticalRect" and "RondixHorizontalRect" for templates.
    static void Register();
};
