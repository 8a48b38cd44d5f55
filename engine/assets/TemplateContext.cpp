/*
 * Resolves the node paths and asset paths that component settings refer to while a template is
 * copied. The context keeps the template's name by reference, so that string must outlive it.
 */
#include "engine/assets/TemplateContext.h"

#include "engine/assets/Resources.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// One loader for all contexts, built at first use so that setting it does not depend on static
// initialisation order.
TemplateContext::AssetLoader& Loader() {
    static TemplateContext::AssetLoader loader;
    return loader;
}
}  // namespace

SceneObject* TemplateContext::FindNode(std::string_view relativePath) const {
    if (relativePath.empty()) return root_;
    Transform* t = root_->transform()->Find(relativePath);
    if (!t) {
        Console::LogWarning("Template " + templateName_ + ": no node \"" + std::string(relativePath) + "\"");
        return nullptr;
    }
    return t->gameObject();
}

Object* TemplateContext::LoadAsset(const std::string& path) const {
    // An empty std::function throws when called, so it is tested first; `Reset` brings back the
    // built-in resources this way.
    return Loader() ? Loader()(path) : Resources::Load(path);
}

void TemplateContext::SetAssetLoader(AssetLoader loader) { Loader() = std::move(loader); }
void TemplateContext::Reset() { Loader() = nullptr; }

}  // namespace engine
