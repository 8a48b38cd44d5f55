/*
 * Keeps the live mesh graphics in a list and rebuilds the dirty ones in the UI phase, through one
 * hook that the first constructor installs for the whole process.
 */
#include "engine/ui/ClippedGraphic.h"

#include <vector>

#include "engine/core/InstanceList.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

using Graphics = InstanceList<ClippedGraphic>;

void EnsureHooked() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::UI, [] { ClippedGraphic::RebuildAll(); });
}

}  // namespace

ClippedGraphic::ClippedGraphic() {
    EnsureHooked();
    Graphics::Add(this);
}

ClippedGraphic::~ClippedGraphic() { Graphics::Remove(this); }

void ClippedGraphic::SetColor(Color c) {
    Graphic::SetColor(c);
    SetVerticesDirty();
}

void ClippedGraphic::Rebuild() {
    if (!verticesDirty_) return;
    // Cleared before the build, so a graphic that marks itself dirty while populating is built
    // again next time.
    verticesDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
}

void ClippedGraphic::RebuildAll() {
    // Walks a copy, so a graphic constructed during a rebuild cannot invalidate the loop.
    for (ClippedGraphic* g : std::vector<ClippedGraphic*>(Graphics::All()))
        if (g->IsAlive() && g->IsRunning()) g->Rebuild();
}

}  // namespace engine
