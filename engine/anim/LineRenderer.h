#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A polyline through world points, drawn on a sorting layer. Headless: the points are
/// kept for tests and dumps.
class LineRenderer : public Component {
public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Growing adds points at the origin; a negative count clears the line.
    void SetPositionCount(int n);
    /// An index outside [0, positionCount) logs and is ignored.
    void SetPosition(int index, Vector3 point);
    /// The origin, with a log line, for an index out of range.
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return points_; }

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

private:
    std::vector<Vector3> points_;
    int sortingLayerID_ = 0;
};

}  // namespace engine
