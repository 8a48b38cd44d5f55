#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One component of a template node: its registered class name, its enabled flag and its
/// settings (the component's whole JSON object, read by the class's settings hook).
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json settings;
};

/// The rectangle of a UI node (a UI rectangle's values).
struct TemplateRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchorPosition;
    Vector2 sizeOffset{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

/// One node of a template's object tree.
struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale = Vector3::one();
    /// Set for UI nodes, which get a UI rectangle.
    std::optional<TemplateRect> rect;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

/// A scene-object tree described as JSON, copied into the scene by `Instantiate`.
///
///     {"name": "Canvas_Loading", "active": true, "layer": 5, "tag": "Untagged",
///      "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
///      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchorPosition": [0, 0],
///               "sizeOffset": [0, 0], "pivot": [0.5, 0.5]},
///      "components": [{"type": "Image", "enabled": true, "sprite": "Atlas/Common:bg"}],
///      "children": [ ...nodes... ]}
///
/// Every key is optional; "rotation" holds Euler angles in degrees.
class Template : public Asset {
public:
    Template(std::string name, TemplateNode root);
    const TemplateNode& root() const { return root_; }

    /// A template named `name` from JSON text; null with a log line when the text is not
    /// a valid template.
    static std::unique_ptr<Template> FromJson(std::string name, std::string_view text);

    /// Deepest nesting accepted from a file.
    static constexpr int MaxDepth = 128;

private:
    TemplateNode root_;
};

}  // namespace engine
