/*
 * Creates off-screen targets as assets handed to the asset store, and keeps the current target in
 * one function-local static reference shared by the active and release calls. A blit copies a
 * single fill colour.
 */
#include "engine/assets/RenderTexture.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}

}  // namespace

// Negative sizes become 0, so -5 by 10 gives 0 by 10; the depth is kept as given.
RenderTexture::RenderTexture(int w, int h, int d) : width_(std::max(w, 0)), height_(std::max(h, 0)), depth_(d) {}

RenderTexture* RenderTexture::Create(int w, int h, int d) {
    return AssetStore::Adopt(std::make_unique<RenderTexture>(w, h, d));
}

RenderTexture* RenderTexture::GetTemporary(int w, int h, int d, int aa) {
    RenderTexture* rt = Create(w, h, d);
    rt->SetAntiAliasing(aa);
    return rt;
}

void RenderTexture::ReleaseTemporary(RenderTexture* rt) {
    // The reference is cleared before the target is destroyed, so releasing the current target
    // leaves no target active.
    if (Active().get() == rt) Active() = nullptr;
    AssetStore::Destroy(rt);
}

RenderTexture* RenderTexture::active() { return Active().get(); }
void RenderTexture::SetActive(RenderTexture* rt) { Active() = rt; }

void RenderTexture::Blit(const Texture2D* source, RenderTexture* dest) {
    if (source && dest) dest->SetFill(source->fill());
}

}  // namespace engine
