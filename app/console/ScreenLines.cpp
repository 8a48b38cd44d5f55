#include "app/console/ScreenLines.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {

// The objects from the root canvas down to `obj`, both included.
std::vector<engine::SceneObject*> Chain(engine::SceneObject* canvas, engine::SceneObject* obj) {
    std::vector<engine::SceneObject*> chain;
    for (engine::Transform* t = obj->transform(); t; t = t->parent()) {
        chain.push_back(t->gameObject());
        if (t->gameObject() == canvas) break;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::string Join(const std::vector<engine::SceneObject*>& chain, std::size_t from) {
    std::string path;
    for (std::size_t i = from; i < chain.size(); ++i) path += (path.empty() ? "" : "/") + chain[i]->name();
    return path;
}

}  // namespace

const std::vector<std::string>& ScreenLines::GameLayers() {
    static const std::vector<std::string> layers{"Canvas_RootNormal", "Canvas_RootFixed", "Canvas_RootPopUp",
                                                 "Canvas_RootGlobal"};
    return layers;
}

std::vector<ScreenCanvas> ScreenLines::Collect(const std::vector<std::string>& layerNames) {
    std::vector<ScreenCanvas> canvases;
    for (const auto& shown : engine::UITestHooks::VisibleCanvases()) {
        ScreenCanvas& canvas = canvases.emplace_back(ScreenCanvas{engine::UITestHooks::PathOf(shown.canvas), {}});
        for (const auto& item : shown.items) {
            ScreenLine line;
            line.kind = item.kind;
            line.object = item.object;
            line.value = item.value;
            line.interactable = item.interactable;
            line.fullPath = engine::UITestHooks::PathOf(item.object);
            const auto chain = Chain(shown.canvas, item.object);
            const auto layer = std::find_if(chain.begin() + 1, chain.end(), [&](engine::SceneObject* o) {
                return std::find(layerNames.begin(), layerNames.end(), o->name()) != layerNames.end();
            });
            // Where the screen's root sits in the chain: below the layer node, or the canvas.
            std::size_t screenAt = 0;
            if (layer != chain.end()) {
                line.layer = (*layer)->name();
                screenAt = static_cast<std::size_t>(layer - chain.begin()) + 1;
            }
            if (screenAt < chain.size()) {
                line.screen = chain[screenAt]->name();
                line.screenPath = Join(chain, screenAt);
                line.path = screenAt + 1 < chain.size() ? Join(chain, screenAt + 1) : line.screen;
            } else {
                line.path = line.screenPath = line.layer;
            }
            canvas.lines.push_back(std::move(line));
        }
    }
    return canvases;
}
