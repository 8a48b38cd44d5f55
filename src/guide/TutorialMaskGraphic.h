#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ClippedGraphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiRect.h"

/// What the two tutorial mask graphics share: they follow a target rectangle every frame,
/// marking it first at twice its size and closing in on it within half a second of real
/// time. Without a target the graphic is an ordinary full rectangle and every point hits.
class TutorialMaskGraphic : public engine::ClippedGraphic, public engine::RaycastFilter {
public:
    engine::Ref<engine::UiRect> _target;
    /// The marked rectangle in this graphic's local space; both zero: nothing marked.
    engine::Vector3 _targetMin, _targetMax;
    bool _canRefresh = true;
    engine::Ref<engine::UiRect> _cacheTrans;
    /// How much larger than the target the marked rectangle is.
    float refreshScale = 2;

    /// Follows `target` (null: none), zooming in from twice its size.
    void SetTarget(engine::UiRect* target);
    /// The same; a null target restarts the zoom on the current one.
    void StartToDisplay(engine::UiRect* target);
    engine::UiRect* targetRect() const { return _target.get(); }
    bool Marked() const { return !(_targetMin == engine::Vector3::zero() && _targetMax == engine::Vector3::zero()); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnPopulateMesh(engine::MeshBuilder& vh) final;
    /// The mesh around or over the marked rectangle, in the graphic's colour.
    virtual void PopulateMarked(engine::MeshBuilder& vh, engine::ColorBytes color) = 0;
    /// Whether `screenPoint` lies inside the target's rectangle.
    bool InsideTarget(engine::Vector2 screenPoint) const;

private:
    void Refresh();
};
