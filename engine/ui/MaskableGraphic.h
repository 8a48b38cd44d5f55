#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Texture2D;

/// A graphic that builds its own mesh: once marked dirty, the UI phase clears the mesh
/// and asks `OnPopulateMesh` for it.
class MaskableGraphic : public Graphic {
public:
    MaskableGraphic();
    ~MaskableGraphic() override;

    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    void SetColor(Color c) override;
    /// None is the UI system's default texture.
    virtual Texture2D* mainTexture() const { return nullptr; }

    /// The mesh as last built.
    const VertexHelper& mesh() const { return mesh_; }
    /// Builds the mesh now when it is dirty.
    void Rebuild();
    /// Rebuilds every dirty, active mesh graphic (the UI phase runs it).
    static void RebuildAll();

protected:
    virtual void OnPopulateMesh(VertexHelper& vh) { vh.Clear(); }
    void OnEnable() override { SetVerticesDirty(); }

private:
    VertexHelper mesh_;
    bool verticesDirty_ = true;
};

}  // namespace engine
