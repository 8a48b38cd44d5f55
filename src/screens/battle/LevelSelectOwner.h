#pragma once

/// What a level cell asks of the screen whose list holds it: the chapter shown and the
/// selected row, which a cell turned on writes. The screen outlives its cells.
class LevelSelectOwner {
public:
    /// The chapter whose stages the list shows (from 1).
    virtual int SelectedChapter() const = 0;
    /// The 0-based row shown as selected; -1 for none.
    virtual int CurSelectedIndex() const = 0;
    virtual void SetCurSelectedIndex(int index) = 0;

protected:
    ~LevelSelectOwner() = default;
};
