#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// One day of the daily task tab's day selector: open or locked, selected or not, with a
/// tip while the day holds a claimable task. A tap on an open day hands its index to the
/// tab; a locked day answers with a toast.
class ExComDailyTaskDay {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_DailyTaskDay";
    static constexpr int DayText = 510030;
    static constexpr int LockedText = 621163;

    explicit ExComDailyTaskDay(engine::UiRect* root);
    ~ExComDailyTaskDay();
    ExComDailyTaskDay(const ExComDailyTaskDay&) = delete;
    ExComDailyTaskDay& operator=(const ExComDailyTaskDay&) = delete;
    /// A new entry over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComDailyTaskDay> CreateInstance();

    /// The day, 0-based; -1 once closed.
    int idx = -1;
    bool isUnlock = false;
    std::function<void(int)> onClick;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::UiRect> recTrans_UnSelect;
    engine::Ref<engine::Text> text_Day;
    engine::Ref<engine::UiRect> recTrans_Tip;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Button> button_Hitzone;

    /// The entry stays locked until the next `Refresh`.
    void SetExCom(int day, std::function<void(int)> callBack);
    void Refresh(bool unlock, bool isTip);
    void Select(bool isSelect);
    void OnClick();
    void CloseExCom();
};
