/*
 * Combines the child meshes into one mesh on the component's own object, drawn with a copy of the
 * first material found and an atlas of the parts' textures. The renderers supply the textures
 * first; the rectangles these get in the atlas then rewrite the texture coordinates of the mesh at
 * the same index.
 */
#include "framework/Optimization.h"

#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/TexturePacker.h"
#include "engine/core/MeshHolder.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"

namespace LTool::Engine {

void Optimization::Start() {
    engine::SceneObject* self = gameObject();
    std::vector<engine::MeshHolder*> filters = self->GetComponentsInChildren<engine::MeshHolder>();
    std::vector<engine::MeshRenderer*> renderers = self->GetComponentsInChildren<engine::MeshRenderer>();
    auto* ownRenderer = self->AddComponent<engine::MeshRenderer>();
    auto* ownFilter = self->AddComponent<engine::MeshHolder>();

    std::vector<engine::Texture2D*> copies;
    engine::Material* first = nullptr;
    for (engine::MeshRenderer* renderer : renderers) {
        if (renderer->gameObject() == self) continue;
        engine::Material* material = renderer->sharedMaterial();
        if (material && !first) first = material;
        engine::Texture2D* source = material ? material->mainTexture() : nullptr;
        engine::Texture2D* copy = nullptr;
        if (source) {
            copy = engine::Texture2D::Create(source->width(), source->height(), engine::TextureFormat::ARGB32, false);
            copy->SetFill(source->fill());
        }
        // Null is pushed for a part without texture as well, so that an index here still means the
        // same part in the second loop.
        copies.push_back(copy);
    }
    // Without a material there is nothing to merge: the parts stay active and the two added
    // components stay unset.
    if (!first) return;

    engine::Material* merged = engine::Material::Create(first->shader());
    merged->CopyProperties(*first);
    ownRenderer->SetSharedMaterial(merged);
    engine::Texture2D* atlas = engine::Texture2D::Create(AtlasSize, AtlasSize);
    merged->SetMainTexture(atlas);
    const std::vector<engine::Rect> packed = engine::TexturePacker::PackTextures(*atlas, copies, Padding, AtlasSize);

    // Filters and renderers pair up by position, as the parts were built one of each.
    std::vector<engine::CombineInstance> combine;
    std::size_t index = 0;
    for (engine::MeshHolder* filter : filters) {
        if (filter->gameObject() == self) continue;
        // Counted before the checks below, or a part without mesh would shift the ones after it
        // onto the wrong rectangle.
        const std::size_t i = index++;
        filter->gameObject()->SetActive(false);
        if (!filter->sharedMesh() || i >= packed.size()) continue;
        const engine::Rect& r = packed[i];
        auto mesh = std::make_shared<engine::Mesh>(*filter->sharedMesh());
        std::vector<engine::Vector2> uv = mesh->uv();
        // Scales 0..1 coordinates into the part's rectangle: with r.x = 110/1024 and r.width =
        // 200/1024, p.x = 1 becomes 310/1024.
        for (engine::Vector2& p : uv) p = {r.x + p.x * r.width, r.y + p.y * r.height};
        mesh->SetUv(std::move(uv));
        combine.push_back({mesh, filter->transform()->WorldMatrix()});
    }
    auto result = std::make_shared<engine::Mesh>();
    result->CombineMeshes(combine);
    ownFilter->SetSharedMesh(std::move(result));
}

}  // namespace LTool::Engine
