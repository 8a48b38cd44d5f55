#pragma once
#include <cstdint>

namespace engine {

class SceneObject;

/// Counts of the scene changes that can move, resize, show or hide what the UI lays out
/// and hit-tests. The UI phase and the pointer compare them with the counts they last
/// worked from and skip their work when nothing changed. A change noted with the object
/// it happened at is also told to a listener (the layout pass, which lays out again only
/// what such a change can reach); one noted without counts as a change everywhere.
/// Main thread only.
class UIChanges {
public:
    /// `structure`: the change may have been one of the hierarchy.
    using Listener = void (*)(const SceneObject* at, bool structure);
    static void SetListener(Listener listener) { listener_ = listener; }

    /// A change of the hierarchy, activation, components, sorting or hit targets: what
    /// is drawn and hit, and in which order, may differ.
    static void Note() {
        Count3();
        ++everywhere_;
    }
    static void Note(const SceneObject* at) {
        Count3();
        Tell(at, true);
    }
    /// A change that only resizes or redraws (rectangles, texts, pictures): the same
    /// things are drawn and hit, perhaps elsewhere. Battle widgets change every frame,
    /// so this must not send the hit test looking for its targets again.
    static void NoteLayout() {
        ++count_;
        ++layout_;
        ++everywhere_;
    }
    static void NoteLayout(const SceneObject* at) {
        ++count_;
        ++layout_;
        Tell(at, false);
    }
    /// What is drawn or hit, or its order, changed in a way no layout reads (sorting,
    /// hit targets, a canvas gone).
    static void NoteDrawOrder() {
        ++count_;
        ++structure_;
    }
    /// A transform moved, turned or scaled: no layout reads those, so the layout pass
    /// leaves them alone (a layout group places its children only when their sizes, the
    /// structure or the group change, and a child moved by hand keeps its place until then).
    static void NoteMove() { ++count_; }
    /// Every change.
    static std::uint64_t Count() { return count_; }
    /// Only the changes given to `Note` and `NoteDrawOrder`.
    static std::uint64_t StructureCount() { return structure_; }
    /// Every change but moves and draw orders.
    static std::uint64_t LayoutCount() { return layout_; }
    /// The layout changes noted without an object.
    static std::uint64_t EverywhereCount() { return everywhere_; }

private:
    static void Count3() {
        ++count_;
        ++structure_;
        ++layout_;
    }
    static void Tell(const SceneObject* at, bool structure) {
        if (!at)
            ++everywhere_;
        else if (listener_)
            listener_(at, structure);
    }

    static inline std::uint64_t count_ = 1;
    static inline std::uint64_t structure_ = 1;
    static inline std::uint64_t layout_ = 1;
    static inline std::uint64_t everywhere_ = 1;
    static inline Listener listener_ = nullptr;
};

}  // namespace engine
