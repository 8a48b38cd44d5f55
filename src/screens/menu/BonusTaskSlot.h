#pragma once
#include "data/tasks/TaskData.h"
#include "framework/MsgManager.h"

struct BonusTaskConfig;

/// What a bonus ladder's card and point share: row `idx` of the table and its progress,
/// followed on every bonus claim while bound.
class BonusTaskSlot {
public:
    BonusTaskSlot() = default;
    BonusTaskSlot(const BonusTaskSlot&) = delete;
    BonusTaskSlot& operator=(const BonusTaskSlot&) = delete;
    virtual ~BonusTaskSlot();

    int idx = -1;
    const BonusTaskConfig* config = nullptr;
    /// The task's progress as last read (`CurPro` -1 once claimed).
    TaskData mainTaskData;

    /// Binds row `index` and follows the claims.
    void SetExCom(int index);
    /// Re-reads the progress and repaints.
    void RefreshExCom();
    /// Unbound: index -1, no longer following the claims.
    void CloseExCom();

protected:
    /// How many bonus tasks have been claimed, which is also the index of the next one
    /// that may be claimed.
    static int Claimed();
    virtual void OnBind() {}
    virtual void Paint() = 0;

private:
    void OnGetBonusTask(MsgArgs*) { RefreshExCom(); }
    void Listen(bool on);

    MsgManager::Handler refreshHandler = MsgManager::MsgDelegate::Bind(this, &BonusTaskSlot::OnGetBonusTask);
    bool listening = false;
};
