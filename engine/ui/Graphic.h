#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class UiRect;

/// Margins taken off a graphic's rectangle for the hit test, in its local units.
struct RaycastPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const RaycastPadding&) const = default;
};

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
        UIChanges::NoteDrawOrder();
    }

    RaycastPadding raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(RaycastPadding p) {
        raycastPadding_ = p;
        UIChanges::NoteLayout(gameObject());
    }
    /// The rectangle the hit test takes, in screen pixels: the rectangle less the padding.
    Rect RaycastRect() const;
    /// The local rectangle aligned to whole pixels (headless: the rectangle itself).
    Rect GetPixelAdjustedRect() const;
    /// Asks for the graphic to be laid out and drawn again.
    void SetAllDirty() { UIChanges::NoteLayout(gameObject()); }

    UiRect* uiRect() const;
    /// The nearest canvas at or above this graphic, or null.
    Canvas* canvas() const;

private:
    Color color_{1, 1, 1, 1};
    Ref<Material> material_;
    int materialVersion_ = 0;
    bool raycastTarget_ = true;
    RaycastPadding raycastPadding_;
};

}  // namespace engine
