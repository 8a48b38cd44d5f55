/*
 * Resizes a rectangle to its content's preferred size and keeps every live fitter in a shared
 * instance list. Construction and destruction each update that list first and then tell LayoutPass
 * that its carriers changed.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiRect.h"

namespace engine {

SizeFitter::SizeFitter() {
    InstanceList<SizeFitter>::Add(this);
    LayoutPass::EnsureHooked();
    LayoutPass::CarriersChanged();
}
SizeFitter::~SizeFitter() {
    InstanceList<SizeFitter>::Remove(this);
    LayoutPass::CarriersChanged();
}

const std::vector<SizeFitter*>& SizeFitter::All() { return InstanceList<SizeFitter>::All(); }

void SizeFitter::SetLayout() {
    auto* rt = dynamic_cast<UiRect*>(gameObject()->transform());
    if (!rt || !IsRunning()) return;
    const FitMode fits[2] = {horizontalFit, verticalFit};
    // Width goes first, so a height that depends on the width is asked for after the width is set.
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        // The groups keep their children's sizes, so their least and preferred sizes agree.
        const float want = LayoutSizes::GetPreferredSize(rt, axis);
        Vector2 sd = rt->sizeOffset();
        const Vector2 size = rt->rect().size();
        // The size less the offset is the part the offset does not control: at size 300 with
        // offset 100, wanting 250 gives 250 - 200 = 50.
        if (axis == 0) sd.x = want - (size.x - sd.x);
        else sd.y = want - (size.y - sd.y);
        if (sd.x != rt->sizeOffset().x || sd.y != rt->sizeOffset().y) rt->SetSizeOffset(sd);
    }
}

}  // namespace engine
