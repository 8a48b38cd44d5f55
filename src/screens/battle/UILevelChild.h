#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/ToggleGroup.h"

/// The main level-select screen as its stage cells see it: the chapter shown, the
/// selected stage and the toggle group that keeps one stage cell on. The screen itself
/// (its list, the stage details and the start buttons) is not built yet.
class UILevelChild {
public:
    virtual ~UILevelChild() = default;

    /// The chapter whose stages the list shows.
    int CurSelectedChapter = 0;
    /// The cells join it so that one stage is on at a time.
    engine::Ref<engine::ToggleGroup> toggleGroup;

    /// The 0-based stage selected within the chapter.
    int CurSelectedIndex() const { return curSelectedIndex_; }
    /// Stores the index and shows that stage's details.
    void SetCurSelectedIndex(int index) {
        curSelectedIndex_ = index;
        RefreshSelectedLevel();
    }

protected:
    /// The selected stage's details, rewards and start buttons; nothing to show yet.
    virtual void RefreshSelectedLevel() {}

private:
    int curSelectedIndex_ = 0;
};
