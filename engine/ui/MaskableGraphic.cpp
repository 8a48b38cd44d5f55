/*
 * Keeps a list of the mesh graphics and rebuilds the dirty ones in the UI phase, through a hook
 * that the first constructor registers. A colour change only marks the mesh, so several in one
 * frame cost one rebuild.
 */
#include "engine/ui/MaskableGraphic.h"

#include <vector>

#include "engine/core/InstanceList.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

using Graphics = InstanceList<MaskableGraphic>;

void EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::UI, [] { MaskableGraphic::RebuildAll(); });
}

}  // namespace

MaskableGraphic::MaskableGraphic() {
    EnsureHooked();
    Graphics::Add(this);
}

MaskableGraphic::~MaskableGraphic() { Graphics::Remove(this); }

void MaskableGraphic::SetColor(Color c) {
    Graphic::SetColor(c);
    SetVerticesDirty();
}

void MaskableGraphic::Rebuild() {
    if (!verticesDirty_) return;
    // Reset before the build, so a change made inside OnPopulateMesh asks for another one.
    verticesDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
}

void MaskableGraphic::RebuildAll() {
    for (MaskableGraphic* g : std::vector<MaskableGraphic*>(Graphics::All()))
        if (g->IsAlive() && g->IsRunning()) g->Rebuild();
}

}  // namespace engine
