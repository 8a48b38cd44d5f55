#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

/// Base of everything drawn on a canvas: a tint, a material (none is the default UI
/// material) and whether the UI raycast may hit it.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    Material* material() const { return material_.get(); }
    void SetMaterial(Material* m) { material_ = m; }
    void SetMaterialDirty() { ++materialVersion_; }
    int materialVersion() const { return materialVersion_; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        if (raycastTarget_ == on) return;
        raycastTarget_ = on;
        UIChanges::Note();
    }

    RectTransform* rectTransform() const;
    /// The nearest canvas at or above this graphic, or null.
    Canvas* canvas() const;

private:
    Color color_{1, 1, 1, 1};
    Ref<Material> material_;
    int materialVersion_ = 0;
    bool raycastTarget_ = true;
};

}  // namespace engine
