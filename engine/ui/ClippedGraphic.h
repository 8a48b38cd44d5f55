#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshBuilder.h"

namespace engine {

class Texture2D;

/// A graphic that builds its own mesh: once marked dirty, the UI phase clears the mesh
/// and asks `OnPopulateMesh` for it.
class ClippedGraphic : public Graphic {
public:
    ClippedGraphic();
    ~ClippedGraphic() override;

    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    void SetColor(Color c) override;
    /// None is the UI system's default texture.
    virtual Texture2D* mainTexture() const { return nullptr; }

    /// The mesh as last built.
    const MeshBuilder& mesh() const { return mesh_; }
    /// Builds the mesh now when it is dirty.
    void Rebuild();
    /// Rebuilds every dirty, active mesh graphic (the UI phase runs it).
    static void RebuildAll();

protected:
    virtual void OnPopulateMesh(MeshBuilder& vh) { vh.Clear(); }
    void OnEnable() override { SetVerticesDirty(); }

private:
    MeshBuilder mesh_;
    bool verticesDirty_ = true;
};

}  // namespace engine
