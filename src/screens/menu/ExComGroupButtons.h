#pragma once
#include <functional>
#include <cstdint>
#include <memory>

#include "data/offers/GrowPackManager.h"
#include "screens/menu/ExComDockButton.h"

/// The entry buttons of the home page's button groups, standing in a group's entry slot
/// while the group shows two or more items: one red dot for the whole group, or a
/// countdown. A tap reports the click, then runs the action the home page gave (the fold
/// of the group's row); without one it only reports.
class ExComGroupButton : public ExComDockButton {
public:
    /// What the home page passes to `SetExCom`.
    using Arg = std::function<void()>;
    std::function<void()> onClicked;

protected:
    ExComGroupButton(engine::UiRect* root, const char* redDotPath) : ExComDockButton(root, redDotPath) {}
    void ListenClick(const char* alias, const char* assetsName, std::function<void()> action);
};

class ExComButton_Daily : public ExComGroupButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Daily";
    static std::unique_ptr<ExComButton_Daily> CreateInstance();
    explicit ExComButton_Daily(engine::UiRect* root);
    void SetExCom(std::function<void()> action = nullptr);
    void Refresh();
};

class ExComButton_Challenge : public ExComGroupButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Challenge";
    static std::unique_ptr<ExComButton_Challenge> CreateInstance();
    explicit ExComButton_Challenge(engine::UiRect* root);
    void SetExCom(std::function<void()> action = nullptr);

private:
    void Paint();
};

class ExComButton_Fund : public ExComGroupButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Fund";
    static std::unique_ptr<ExComButton_Fund> CreateInstance();
    explicit ExComButton_Fund(engine::UiRect* root);
    void SetExCom(std::function<void()> action = nullptr);
    void Refresh();
};

/// Counts down to the sooner end of the first chapter pack and the first resource pack.
class ExComButton_TimeLimitPack : public ExComGroupButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_TimeLimitPack";
    engine::Ref<engine::Text> text_PackTimer;
    /// The seconds to the sooner end at `now`; a chapter value of exactly 0 counts as none.
    static std::int64_t Remaining(const GrowPackManager::PackList& chapter, const GrowPackManager::PackList& resource,
                                  std::int64_t now);
    static std::unique_ptr<ExComButton_TimeLimitPack> CreateInstance();
    explicit ExComButton_TimeLimitPack(engine::UiRect* root);
    void SetExCom(std::function<void()> action = nullptr);

private:
    void Tick();
};

/// Counts down to the soonest end of the running combination activities.
class ExComButton_Activity : public ExComGroupButton {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainMenu/ExCom_Button_Activity";
    engine::Ref<engine::Text> text_ActivityTimer;
    static std::unique_ptr<ExComButton_Activity> CreateInstance();
    explicit ExComButton_Activity(engine::UiRect* root);
    void SetExCom(std::function<void()> action = nullptr);
    void Refresh();

private:
    void Tick();
};
