/*
 * Sizes its own rectangle to the preferred size of its content, on each axis whose fit mode asks
 * for it. Construction registers the fitter and makes sure the layout pass is hooked.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    InstanceList<ContentSizeFitter>::Add(this);
    LayoutPass::EnsureHooked();
}
ContentSizeFitter::~ContentSizeFitter() { InstanceList<ContentSizeFitter>::Remove(this); }

const std::vector<ContentSizeFitter*>& ContentSizeFitter::All() { return InstanceList<ContentSizeFitter>::All(); }

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(gameObject()->transform());
    if (!rt || !IsRunning()) return;
    const FitMode fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        // The groups keep their children's sizes, so their least and preferred sizes agree.
        const float want = LayoutSizes::GetPreferredSize(rt, axis);
        // Read afresh for each axis, so the second write keeps what the first one set.
        Vector2 sd = rt->sizeDelta();
        const Vector2 size = rt->rect().size();
        // The part in brackets is what the anchors contribute. With a width of 300 and a delta of
        // 100 they give 200, so a wanted width of 250 needs a delta of 50.
        if (axis == 0) sd.x = want - (size.x - sd.x);
        else sd.y = want - (size.y - sd.y);
        if (sd.x != rt->sizeDelta().x || sd.y != rt->sizeDelta().y) rt->SetSizeDelta(sd);
    }
}

}  // namespace engine
