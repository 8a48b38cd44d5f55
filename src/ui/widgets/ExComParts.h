#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "resources/RsLoadManager.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/EngineHelper.h"

/// What the shared widgets have in common: a new widget over a fresh instance of its
/// template, and child lookups by path.
namespace ExComParts {

/// A new `T` over an unparented instance of `T::AssetsName`; null when the template is missing.
template <class T>
std::unique_ptr<T> Create() {
    engine::SceneObject* instance = RsLoadManager::Instance().Get(T::AssetsName);
    return instance ? std::make_unique<T>(engine::UiRect::Ensure(instance)) : nullptr;
}

inline engine::UiRect* ChildRect(engine::Transform* root, const std::string& path) {
    engine::Transform* child = root ? EngineHelper::FindTheChildNode(root, path) : nullptr;
    return child ? engine::UiRect::Ensure(child->gameObject()) : nullptr;
}

/// A widget `W` over the child's rect; null when the child is missing.
template <class W>
std::unique_ptr<W> Wrap(engine::Transform* root, const std::string& path) {
    engine::UiRect* rect = ChildRect(root, path);
    return rect ? std::make_unique<W>(rect) : nullptr;
}

template <class T>
T* Child(engine::Transform* root, const std::string& path) {
    return root ? EngineHelper::GetTheChildNodeComponetScripts<T>(root, path) : nullptr;
}

/// Shows or hides a part when the template has it.
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

inline void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

/// Writes a text when the template has it.
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

/// Sets an image to the atlas sprite `name` when the template has the image.
inline void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (image) image->SetSprite(SpriteAtlasHelper::Instance().GetSprite(name));
}

/// Makes `action` the button's only click handler, when the template has the button.
inline void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

/// Makes a widget's button clickable or not; the root's image is greyed while it is not.
inline void SetClickable(engine::Button* button, engine::Transform* root, bool on) {
    if (button) button->SetInteractable(on);
    if (auto* image = root ? root->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetColor(on ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

}  // namespace ExComParts
