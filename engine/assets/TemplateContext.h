#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class SceneObject;

/// What a component's settings hook may use while a template is copied: nodes of the copy
/// by relative path (a button's target graphic, a scroll rect's content) and assets by path.
class TemplateContext {
public:
    using AssetLoader = std::function<Object*(const std::string& path)>;

    TemplateContext(const std::string& templateName, SceneObject* root) : templateName_(templateName), root_(root) {}

    const std::string& templateName() const { return templateName_; }
    /// The copy's root object.
    SceneObject* root() const { return root_; }
    /// A node of the copy by a name path from its root ("" is the root itself, inactive
    /// nodes included); null with a log line when absent.
    SceneObject* FindNode(std::string_view relativePath) const;
    /// An asset by path through the current loader (built-in resources unless set); null when missing.
    Object* LoadAsset(const std::string& path) const;

    /// The loader asset references go through (the game points it at its own loader).
    static void SetAssetLoader(AssetLoader loader);
    static void Reset();

private:
    const std::string& templateName_;
    SceneObject* root_;
};

}  // namespace engine
