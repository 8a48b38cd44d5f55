/*
 * Keeps the points of a line in a vector whose size is the position count; the two accessors check
 * their index against it, and a bad index is logged instead of touching memory.
 */
#include "engine/anim/LineRenderer.h"

#include <string>

#include "engine/core/Console.h"

namespace engine {

// The sign is tested before the cast, as a negative int would turn into a huge size. Shrinking
// drops points from the end.
void LineRenderer::SetPositionCount(int n) { points_.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0 || index >= positionCount()) {
        Console::LogError("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (count " +
                          std::to_string(positionCount()) + ")");
        return;
    }
    points_[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Console::LogError("LineRenderer.GetPosition index " + std::to_string(index) + " out of bounds (count " +
                          std::to_string(positionCount()) + ")");
        return Vector3::zero();
    }
    return points_[static_cast<std::size_t>(index)];
}

}  // namespace engine
