#pragma once
#include <cstdint>

namespace engine {

/// Counts of the scene changes that can move, resize, show or hide what the UI lays out
/// and hit-tests. The UI phase and the pointer compare them with the counts they last
/// worked from and skip their work when nothing changed. Main thread only.
class UIChanges {
public:
    /// A change of the hierarchy, activation, components, sorting or hit targets: what
    /// is drawn and hit, and in which order, may differ.
    static void Note() {
        ++count_;
        ++structure_;
        ++layout_;
    }
    /// A change that only resizes or redraws (rectangles, texts, pictures): the same
    /// things are drawn and hit, perhaps elsewhere. Battle widgets change every frame,
    /// so this must not send the hit test looking for its targets again.
    static void NoteLayout() {
        ++count_;
        ++layout_;
    }
    /// A transform moved, turned or scaled: no layout reads those, so the layout pass
    /// leaves them alone (a layout group places its children only when their sizes, the
    /// structure or the group change, and a child moved by hand keeps its place until then).
    static void NoteMove() { ++count_; }
    /// Every change.
    static std::uint64_t Count() { return count_; }
    /// Only the changes given to `Note`.
    static std::uint64_t StructureCount() { return structure_; }
    /// Every change but moves.
    static std::uint64_t LayoutCount() { return layout_; }

private:
    static inline std::uint64_t count_ = 1;
    static inline std::uint64_t structure_ = 1;
    static inline std::uint64_t layout_ = 1;
};

}  // namespace engine
