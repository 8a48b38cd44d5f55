#pragma once
#include <memory>

#include "screens/menu/ExComDockButton.h"

/// The home page's item buttons of the daily and challenge groups: each shows its
/// feature's red dot, repaints on the feature's events and opens the feature's screen.
/// The home page creates them with `CreateInstance`, then calls `SetExCom`, `Refresh` when
/// its group is unchanged, and `CloseExCom` before it destroys the root.

class ExComButton_Sign : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Sign";
    static constexpr const char* ScreenPath = "Prefabs/UI/WeekSign/Canvas_WeekSign";
    static std::unique_ptr<ExComButton_Sign> CreateInstance();
    explicit ExComButton_Sign(engine::UiRect* root);
    void SetExCom();

private:
    void Paint();
};

class ExComButton_DaliyTask : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_DaliyTask";
    static constexpr const char* ScreenPath = "Prefabs/UI/DaliyTask/Canvas_DaliyTask";
    static std::unique_ptr<ExComButton_DaliyTask> CreateInstance();
    explicit ExComButton_DaliyTask(engine::UiRect* root);
    void SetExCom();
    void Refresh();
};

class ExComButton_Wanted : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Wanted";
    static constexpr const char* ScreenPath = "Prefabs/UI/Wanted/Canvas_Wanted";
    static std::unique_ptr<ExComButton_Wanted> CreateInstance();
    explicit ExComButton_Wanted(engine::UiRect* root);
    void SetExCom();
    void Refresh();
};

class ExComButton_BonusTask : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_BonusTask";
    static constexpr const char* ScreenPath = "Prefabs/UI/BonusTask/Canvas_BonusTask";
    static std::unique_ptr<ExComButton_BonusTask> CreateInstance();
    explicit ExComButton_BonusTask(engine::UiRect* root);
    void SetExCom();
    void Refresh();
};

/// The label names the current achievement chapter after text 511089.
class ExComButton_AchieveTask : public ExComDockButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_AchieveTask";
    static constexpr const char* ScreenPath = "Prefabs/UI/Achievement/Canvas_Achievement";
    static constexpr int LabelText = 511089;
    engine::Ref<engine::Text> text_AchieveTask;
    static std::unique_ptr<ExComButton_AchieveTask> CreateInstance();
    explicit ExComButton_AchieveTask(engine::UiRect* root);
    void SetExCom();
    void Refresh();

private:
    void SetLabel();
};
