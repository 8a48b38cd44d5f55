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
    /// The object tree. A template loaded while `ParsedAtFirstUse` lived reads and parses
    /// its text here, once (main thread): an unreadable file or an invalid text gives an
    /// empty node and a log line.
    const TemplateNode& root() const;
    /// False for a template whose file or text turned out bad at its first use.
    bool IsValid() const;

    /// A template named `name` from JSON text; null with a log line when the text is not
    /// a valid template.
    static std::unique_ptr<Template> FromJson(std::string name, std::string_view text);
    /// A template named `name` that parses `text` at its first `root()`.
    static std::unique_ptr<Template> FromJsonAtFirstUse(std::string name, std::string text);
    /// A template named `name` that reads the JSON file `path` at its first `root()`.
    static std::unique_ptr<Template> FromFileAtFirstUse(std::string name, std::string path);

    /// While one lives, the templates the loaders load are read and parsed at their first
    /// use: the pools of a start that may never spawn them neither read nor parse them.
    struct ParsedAtFirstUse {
        ParsedAtFirstUse();
        ~ParsedAtFirstUse();
        ParsedAtFirstUse(const ParsedAtFirstUse&) = delete;
        ParsedAtFirstUse& operator=(const ParsedAtFirstUse&) = delete;
        /// Whether one lives now.
        static bool Active();
    };

    /// Deepest nesting accepted from a file.
    static constexpr int MaxDepth = 128;

private:
    Template(std::string name, std::string text);

    mutable TemplateNode root_;
    mutable std::string text_;  // unparsed until the first use, then empty
    mutable std::string path_;  // the file still to read at the first use, if any
    mutable bool parsed_ = true;
    mutable bool valid_ = true;
};

}  // namespace engine
