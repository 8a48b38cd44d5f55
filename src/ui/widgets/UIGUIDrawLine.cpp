/*
 * Turns the points in PointList into stored quads, one for each pair of neighbours, and copies
 * those quads into the mesh when the graphic is repopulated. Quads are built when the line wakes
 * and when a point is set, so their corners and colour stay as they were at that moment. A quad's
 * index matches its first point's, and the building methods rely on that order.
 */
#include "ui/widgets/UIGUIDrawLine.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"

using engine::Vector3;

// Builds the quads for points that were in the list before waking, such as those read by Register;
// fewer than two points give none.
void UIGUIDrawLine::Awake() {
    for (int i = 0; i + 1 < positionCount(); ++i) BuildSegment(i);
}

// Offsets `at` to both sides along the segment's normal. For a segment to the right the normal is
// (0, -1, 0), so with lineWidth 2 and `at` on the screen's centre, minus is (0, 2) and plus is (0,
// -2).
std::pair<Vector3, Vector3> UIGUIDrawLine::Corners(Vector3 a, Vector3 b, Vector3 at) const {
    const Vector3 d = (b - a).normalized();
    const Vector3 n = Vector3::Cross(d, Vector3::forward()).normalized();
    // Halved as integers before the cast, so a width of 101 gives 50, not 50.5.
    const auto hx = static_cast<float>(engine::Screen::width() / 2);
    const auto hy = static_cast<float>(engine::Screen::height() / 2);
    const float w = lineWidth;
    Vector3 minus{at.x - hx - n.x * w, at.y - hy - n.y * w, at.z - n.z * w};
    Vector3 plus{at.x - hx + n.x * w, at.y - hy + n.y * w, at.z + n.z * w};
    return {minus, plus};
}

void UIGUIDrawLine::BuildSegment(int i) {
    const Vector3 a = PointList[i];
    const Vector3 b = PointList[i + 1];
    // The start comes from the points themselves, never from whichever segment was built
    // last: segment 0 starts at its first point, the others where the previous one ends.
    auto [startMinus, startPlus] = i == 0 ? Corners(a, b, a) : Corners(PointList[i - 1], a, a);
    lastleftPoint = startPlus;
    lastrightPoint = startMinus;
    // The end corners use this segment's own direction; the next segment computes its start from
    // the same three values, so the two meet without a gap.
    auto [minus, plus] = Corners(a, b, b);

    const engine::ColorBytes c = engine::ColorBytes::From(color());
    vertexQuad.clear();
    // The order goes round the outline: start plus, start minus, end minus, end plus. Swapping a
    // pair would make the quad cross itself.
    for (const Vector3& p : {lastleftPoint, lastrightPoint, minus, plus}) vertexQuad.push_back({p, {}, {}, c, {}});
    lastleftPoint = plus;
    lastrightPoint = minus;

    const Quad quad{vertexQuad[0], vertexQuad[1], vertexQuad[2], vertexQuad[3]};
    // Replaces a quad that exists and appends otherwise, so `i` must not exceed the list's size,
    // or the quad would land at the wrong index.
    if (i < static_cast<int>(vertexQuadList.size()))
        vertexQuadList[i] = quad;
    else
        vertexQuadList.push_back(quad);
    SetVerticesDirty();
}

// Moving point 1 of 4 rebuilds segments 0, 1 and 2. Segment 2 touches neither changed end, but its
// start corners follow the direction of segment 1.
void UIGUIDrawLine::RebuildAround(int aIndex) {
    // The segments ending and starting at the point, and the next one, whose start follows it.
    for (int i = aIndex - 1; i <= aIndex + 1; ++i)
        if (i >= 0 && i + 1 < positionCount() && i <= static_cast<int>(vertexQuadList.size())) BuildSegment(i);
}

void UIGUIDrawLine::SetPosition(int aIndex, Vector3 aPoint) {
    // An index equal to the count passes, as it means append; anything beyond would leave a hole
    // and is ignored.
    if (aIndex < 0 || aIndex > positionCount()) return;
    if (aIndex < positionCount()) {
        PointList[aIndex] = aPoint;
        RebuildAround(aIndex);
        return;
    }
    PointList.push_back(aPoint);
    // The new point ends the segment before it: appending index 3 builds segment 2, and the very
    // first point builds nothing.
    if (positionCount() >= 2) BuildSegment(aIndex - 1);
}

void UIGUIDrawLine::RemovePoint(int aIndex) {
    if (aIndex < 0 || aIndex >= positionCount()) return;
    PointList.erase(PointList.begin() + aIndex);
    if (aIndex < static_cast<int>(vertexQuadList.size())) {
        vertexQuadList.erase(vertexQuadList.begin() + aIndex);
        SetVerticesDirty();
    }
}

void UIGUIDrawLine::RemovePoint(Vector3 aPoint) {
    for (int i = 0; i < positionCount(); ++i) {
        const Vector3& p = PointList[i];
        if (p.x == aPoint.x && p.y == aPoint.y && p.z == aPoint.z) {
            // The search stops here, because the erase shifts the later points and `p` no longer
            // refers to the match.
            RemovePoint(i);
            return;
        }
    }
}

void UIGUIDrawLine::ResetPoints() {
    PointList.clear();
    vertexQuadList.clear();
}

void UIGUIDrawLine::OnPopulateMesh(engine::MeshBuilder& vh) {
    vh.Clear();
    for (const Quad& q : vertexQuadList) vh.AddQuad(q);
}

void UIGUIDrawLine::Register() {
    engine::ComponentRegistry::Register<UIGUIDrawLine>(
        "UIGUIDrawLine", [](UIGUIDrawLine& line, const nlohmann::json& j, const engine::TemplateContext&) {
            line.lineWidth = j.value("lineWidth", 2.0f);
            line.isWorldSpace = j.value("isWorldSpace", false);
            // Entries with fewer than two numbers are skipped, and a missing z becomes 0, so [60,
            // 30] is read as (60, 30, 0).
            for (const auto& p : j.value("PointList", nlohmann::json::array())) {
                const auto v = p.get<std::vector<float>>();
                if (v.size() >= 2) line.PointList.push_back({v[0], v[1], v.size() > 2 ? v[2] : 0});
            }
        });
}
