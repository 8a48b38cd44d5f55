/*
 * Builds two textured quads under one root, lets the component start during a loop step, and
 * compares the merged mesh, material and texture coordinates with values worked out by hand.
 * `Part` needs `shader` set beforehand, since it creates each quad's material from it.
 */
#include "framework/Optimization.h"

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/core/MeshHolder.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class OptimizationTest : public engine::testing::EngineTest {
protected:
    /// A unit quad at `position` drawn with a `size` x `size` texture.
    engine::SceneObject* Part(engine::SceneObject* parent, Vector3 position, int size) {
        engine::SceneObject* obj = engine::SceneObject::Create("Part");
        obj->transform()->SetParent(parent->transform(), false);
        obj->transform()->SetLocalPosition(position);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        mesh->SetTriangles({0, 2, 1, 2, 3, 1});
        obj->AddComponent<engine::MeshHolder>()->SetSharedMesh(mesh);
        engine::Material* material = engine::Material::Create(shader);
        // Read back from the merged material later, to show that properties are carried over along
        // with the shader.
        material->SetFloat("_Glow", 2);
        material->SetMainTexture(engine::Texture2D::Create(size, size));
        obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return obj;
    }
    engine::Shader* shader = nullptr;
};

TEST_F(OptimizationTest, MergesThePartsIntoOneMeshOverOnePackedTexture) {
    shader = engine::Resources::Load<engine::Shader>("Shaders/UI/UIGrey");
    ASSERT_NE(shader, nullptr);
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    // Off the origin, so that world and local positions differ.
    root->transform()->SetPosition({10, 0, 0});
    engine::SceneObject* a = Part(root, {0, 0, 0}, 100);
    engine::SceneObject* b = Part(root, {5, 0, 0}, 200);
    root->AddComponent<LTool::Engine::Optimization>();
    // `Start` runs within this step, so the merged result can be read only after it.
    engine::Loop::Step(0.1);

    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    auto* renderer = root->GetComponent<engine::MeshRenderer>();
    auto* filter = root->GetComponent<engine::MeshHolder>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(filter, nullptr);
    engine::Material* merged = renderer->sharedMaterial();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->shader(), shader);
    EXPECT_EQ(merged->GetFloat("_Glow"), 2);
    ASSERT_NE(merged->mainTexture(), nullptr);
    EXPECT_EQ(merged->mainTexture()->width(), 1024);

    const engine::Mesh& mesh = *filter->sharedMesh();
    ASSERT_EQ(mesh.vertices().size(), 8u);
    // Vertex 4 is the first corner of `b`: 10 from the root, 5 from the part and 0 from the quad.
    EXPECT_FLOAT_EQ(mesh.vertices()[4].x, 15) << "world positions";
    // The second quad's indices are the first's plus its 4 vertices, so 0, 2, 1 becomes 4, 6, 5.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
    // The first texture at the atlas's corner, the second right of it behind 10 pixels.
    EXPECT_FLOAT_EQ(mesh.uv()[3].x, 100.0f / 1024);
    // The first texture's 100 pixels plus the padding of 10 give the left edge of the second.
    EXPECT_FLOAT_EQ(mesh.uv()[4].x, 110.0f / 1024);
    // The texture's height of 200 with no offset added: the second rectangle starts at y = 0 too.
    EXPECT_FLOAT_EQ(mesh.uv()[7].y, 200.0f / 1024);
    EXPECT_FLOAT_EQ(a->GetComponent<engine::MeshHolder>()->sharedMesh()->uv()[3].x, 1) << "the parts' meshes stay";
}

}  // namespace
