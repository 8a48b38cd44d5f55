#pragma once
#include <array>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/ui/ClippedGraphic.h"

/// A polyline of flat quads through points given in screen pixels; the screen's centre is
/// the graphic's local origin. Only the segments that touch a changed point are rebuilt.
class UIGUIDrawLine : public engine::ClippedGraphic {
public:
    using Quad = std::array<engine::UIMeshVertex, 4>;

    engine::Ref<engine::Texture2D> texture;
    std::vector<engine::Vector3> PointList;
    /// Quad i joins point i to point i + 1.
    std::vector<Quad> vertexQuadList;
    std::vector<engine::UIMeshVertex> vertexQuad;
    /// Half the line's width.
    float lineWidth = 2;
    engine::Vector3 lastleftPoint, lastrightPoint;
    bool isWorldSpace = false;

    engine::Texture2D* mainTexture() const override { return texture.get(); }
    int positionCount() const { return static_cast<int>(PointList.size()); }

    /// Sets point `aIndex`, or appends it when `aIndex` is the point count.
    void SetPosition(int aIndex, engine::Vector3 aPoint);
    void RemovePoint(int aIndex);
    /// Removes the first point exactly equal to `aPoint`.
    void RemovePoint(engine::Vector3 aPoint);
    void ResetPoints();
    void ResetLine() { SetVerticesDirty(); }

    static void Register();

protected:
    void Awake() override;
    void OnPopulateMesh(engine::MeshBuilder& vh) override;

private:
    /// The minus and plus corners beside `at` on the side of the segment from `a` to `b`.
    std::pair<engine::Vector3, engine::Vector3> Corners(engine::Vector3 a, engine::Vector3 b, engine::Vector3 at) const;
    void BuildSegment(int i);
    void RebuildAround(int aIndex);
};
