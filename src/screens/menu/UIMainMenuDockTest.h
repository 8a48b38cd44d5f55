/*
 * Gives the dock tests a recording button and a dock that stands on real nodes. SetUp points the
 * dock's group roots at nodes of the main menu template, and UseFakes then swaps the factories so
 * that the buttons the dock makes are FakeExCom. Those write the dock's calls into one shared log,
 * in call order. A test reports states to the dock, then reads the log, the child names under the
 * entry and the row, or the fold state. UseFakes has to run before the first report, as the
 * factories are used when buttons are built.
 */
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"
#include "screens/menu/UIMainMenuDock.h"
#include "ui/core/EngineHelper.h"

/// A button that writes down what the dock asks of it.
class FakeExCom : public UIMainMenuDock::ExCom {
public:
    FakeExCom(std::string name, bool hasRefresh, std::vector<std::string>& log)
        : name_(std::move(name)), hasRefresh_(hasRefresh), log_(log) {
        // The name starts with the suffix of a cloned object so that a test can see the dock
        // replace it: "Wanted(Clone)" is expected to end up as "Wanted".
        root_ = engine::UiRect::Ensure(engine::SceneObject::Create(name_ + "(Clone)"));
    }
    engine::UiRect* recTrans() const override { return root_.get(); }
    void SetExCom(const std::any& arg) override {
        // The log tells whether an argument came, not which one: "set Wanted()" for an empty any,
        // "set ChallengeEntry(arg)" for one that holds a value.
        log_.push_back("set " + name_ + (arg.has_value() ? "(arg)" : "()"));
        // The pointer form of any_cast gives null on another type instead of throwing, so such an
        // argument leaves lastAction as it was.
        if (const auto* action = std::any_cast<std::function<void()>>(&arg)) lastAction = *action;
    }
    bool Refresh() override {
        // A fake without refresh stays silent and returns false, so the log names just the buttons
        // that did refresh.
        if (hasRefresh_) log_.push_back("refresh " + name_);
        return hasRefresh_;
    }
    void CloseExCom() override { log_.push_back("close " + name_); }
    // Shared by all fakes, so it holds the latest action given to any of them. Being static, it
    // would live on into the next test if SetUp did not clear it.
    static inline std::function<void()> lastAction;

private:
    std::string name_;
    bool hasRefresh_;
    std::vector<std::string>& log_;
    engine::Ref<engine::UiRect> root_;
};

/// The home page's dock over the main menu's sample template, its group roots found.
class UIMainMenuDockTest : public MenuButtonsTest {
protected:
    using Group = UIMainMenuDock::ButtonGroupType;
    using Type = UIMainMenuDock::ButtonType;
    using State = UIMainMenuDock::ButtonState;

    void SetUp() override {
        MenuButtonsTest::SetUp();
        FakeExCom::lastAction = nullptr;
        menu = RsLoadManager::Instance().Get(UIMainMenu::Path);
        // A fatal assertion returns from SetUp at once, so the loop below never uses a null menu.
        ASSERT_TRUE(menu);
        const std::pair<Group, const char*> roots[] = {
            {Group::Daily, "_UpperRightRect/Content/_DailyButtons"},
            {Group::Challenge, "_UpperRightRect/Content/_ChallengeButtons"},
            {Group::TimeLimitPack, "_DownLeftRect/_TimeLimitPackButtons"},
            {Group::Activity, "_DownLeftRect/_ActivityButtons"},
        };
        // The paths are relative to Container_Anim, so Daily resolves to
        // "Container_Anim/_UpperRightRect/Content/_DailyButtons". Fund is not in the table and
        // gets no root here.
        for (const auto& [group, path] : roots)
            dock.GroupToRootTrans[group] = EngineHelper::FindTheChildNode(menu->transform(), std::string("Container_Anim/") + path);
    }
    /// Fakes for every class; Sign and the Challenge entry have no `Refresh`, as the real ones.
    void UseFakes() {
        const std::pair<Type, const char*> items[] = {{Type::Sign, "Sign"},
                                                      {Type::DaliyTask, "DaliyTask"},
                                                      {Type::Wanted, "Wanted"},
                                                      {Type::BonusTask, "BonusTask"},
                                                      {Type::CombinationActivity, "Activity"}};
        // The factory runs long after this loop, so it takes its own copies of the name and type;
        // the log is reached through the fixture.
        for (const auto& [type, name] : items)
            dock.ItemToClass[type] = [this, name = std::string(name), type = type] {
                return std::make_unique<FakeExCom>(name, type != Type::Sign, log);
            };
        // The pack entry, like the Challenge one, reports no refresh.
        for (auto [group, name] : {std::pair{Group::Daily, "DailyEntry"}, std::pair{Group::Challenge, "ChallengeEntry"},
                                   std::pair{Group::TimeLimitPack, "PackEntry"}, std::pair{Group::Activity, "ActivityEntry"}})
            dock.GroupToClass[group] = [this, name = std::string(name), group = group] {
                return std::make_unique<FakeExCom>(name, group == Group::Daily || group == Group::Activity, log);
            };
    }
    engine::Transform* Root(Group g) { return dock.GroupToRootTrans[g].get(); }
    // Holds the single visible item, or the group's own entry button once there are two or more.
    engine::Transform* Entry(Group g) { return EngineHelper::FindTheChildNode(Root(g), "Entry"); }
    // Holds the items themselves once the group shows two or more of them, and is empty otherwise.
    engine::Transform* Row(Group g) { return EngineHelper::FindTheChildNode(Root(g), "Mask/Content"); }
    /// The names of a node's children that are not yet destroyed.
    static std::vector<std::string> Children(engine::Transform* node) {
        std::vector<std::string> names;
        // Names come in sibling order, so comparing the lists also checks the order of the
        // buttons.
        for (int i = 0; i < node->childCount(); ++i) names.push_back(node->GetChild(i)->gameObject()->name());
        return names;
    }
    const std::string& AniState(Group g) { return dock.m_groupContentListAniState[g]; }
    /// The running activities, each visible, as the home page reports them.
    void Report(const std::vector<std::shared_ptr<ZarnetCombinationActivity>>& list) {
        // The whole list goes to the dock in one call, so an activity left out of it counts as
        // gone.
        std::vector<State> states;
        for (const auto& a : list) states.push_back({true, a, Type::CombinationActivity});
        dock.UpdateButtonState(Group::Activity, Type::CombinationActivity, states);
    }

    // The log outlives the dock, whose fakes still write to it as it goes.
    std::vector<std::string> log;
    engine::SceneObject* menu = nullptr;
    // Members are destroyed in reverse order of declaration, so this has to stay below log.
    UIMainMenuDock dock;
};
