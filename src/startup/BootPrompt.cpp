/*
 * Places a template's instance under the global canvas and looks up children in it. Build finds
 * the canvas by path and loads the template on each call, so it keeps no state. Failures come back
 * as null, and callers must check for it.
 */
#include "startup/BootPrompt.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/UiRect.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"

engine::SceneObject* BootPrompt::Build(const std::string& templatePath, bool fill) {
    engine::SceneObject* canvas = engine::SceneObject::Find(GlobalCanvasPath);
    auto* tpl = engine::Resources::Load<engine::Template>(templatePath);
    if (!canvas || !tpl) {
        // Names the canvas when both are missing, since nothing can be built without it.
        Log::Error(std::string("BootPrompt: missing ") + (canvas ? templatePath : GlobalCanvasPath), LogColor::red);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl, canvas->transform());
    if (!made) return nullptr;
    auto* parent = dynamic_cast<engine::UiRect*>(canvas->transform());
    auto* rect = dynamic_cast<engine::UiRect*>(made->transform());
    // The casts give null for a transform that is no UiRect; the instance is then returned with
    // its own layout.
    if (fill && parent && rect) {
        rect->SetAnchorMin(parent->anchorMin());
        rect->SetAnchorMax(parent->anchorMax());
        rect->SetPivot(parent->pivot());
        rect->SetSizeOffset(parent->sizeOffset());
        rect->SetAnchorPosition(parent->anchorPosition());
        // The scale is set to 1, not copied from the canvas.
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    return made;
}

engine::Transform* BootPrompt::Child(engine::SceneObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* child = EngineHelper::FindTheChildNode(root->transform(), path);
    if (!child) Log::Error("BootPrompt: " + root->name() + " has no child " + path, LogColor::red);
    return child;
}
