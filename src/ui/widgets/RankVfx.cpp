/*
 * Loads, plays and destroys a quality effect, keeping a reference to the current one so that the
 * next Show can remove it.
 */
#include "ui/widgets/RankVfx.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "resources/RsLoadManager.h"
#include "ui/ColorText.h"
#include "ui/core/EngineHelper.h"

void RankVfx::Show(engine::Transform* parent, int quality) {
    // Runs before the load, so a quality without an effect still removes the old one and leaves
    // current() null.
    Clear();
    engine::SceneObject* vfx = RsLoadManager::Instance().Get(prefix_ + std::to_string(quality));
    if (!vfx) return;
    vfx_ = vfx;
    EngineHelper::AddChildNodeToParentNode(parent, vfx->transform());
    // The true argument includes systems on inactive children.
    for (auto* system : vfx->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
}

void RankVfx::Clear() {
    if (vfx_) engine::DestroyNow(vfx_.get());
    vfx_ = nullptr;
}

void RankVfx::Tint(engine::Image* image, const std::string& htmlColor) {
    if (!image) return;
    if (auto color = ColorText::ParseHtml("#" + htmlColor)) image->SetColor(*color);
}
