#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SizeFitter;
class LayoutGroup;
class UiRect;
}  // namespace engine

/// How the content of a `ListScroll` is laid out.
enum class LayoutTP { Grid = 0, Vertical = 1, Horizontal = 2 };

/// The simple list: one content child per row, all made at once from a template by the
/// resource loader, laid out by the content's own layout group. In loop mode the layout
/// group and fitter are off and the content is left to the caller.
class ListScroll : public engine::Behaviour {
public:
    std::string TemplatePath;
    /// The length of a row along the scroll axis, spacing not included.
    float ItemSize = 0;
    engine::Ref<engine::UiRect> content;
    engine::Ref<engine::LayoutGroup> LayoutGroup;
    engine::Ref<engine::SizeFitter> sizeFitter;
    int TotalCount = 0;
    int StarIndex = 0;
    int EndIndex = 0;
    /// Called for each row made, with the child's sibling index and its rectangle.
    std::function<void(int, engine::UiRect*)> Refresh;
    bool isLoop = false;
    LayoutTP layoutTP = LayoutTP::Vertical;
    /// The scroll axis; a grid reads its cell height when vertical, its width otherwise.
    bool vertical = true;

    /// Switches the loop mode and with it the content's layout group and fitter.
    void SetLoop(bool loop);
    /// Makes `TotalCount` rows anew (loop mode: only clears the content).
    void RefillCells();
    /// Gives every content child back through the pool-aware destroy.
    void ClearCells();
    void RefreshCells() {}
    void MoveToIndex(int) {}

protected:
    void Awake() override;
};
