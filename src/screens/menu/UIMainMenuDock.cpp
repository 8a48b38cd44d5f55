/*
 * Keeps the dock's reported items per group and turns them into buttons. A report is merged into
 * the stored list; a real difference destroys and rebuilds the whole group, while an identical
 * report only refreshes the buttons that exist. The wrapper template at the top hides the
 * differing button classes behind one interface, and two tables map item types and groups to
 * factories for them. A group with several visible items gets an entry button whose toggle slides
 * the row in and out, tracked by one state string per group that changes when the slide starts and
 * again after a delay as long as the slide.
 */
#include "screens/menu/UIMainMenuDock.h"

#include <algorithm>
#include <type_traits>

#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "framework/CSExtention.h"
#include "framework/TimeTools.h"
#include "screens/menu/ExComButton_CombinationActivity.h"
#include "screens/menu/ExComGroupButtons.h"
#include "screens/menu/ExComPackButtons.h"
#include "screens/menu/ExComTaskButtons.h"
#include "ui/core/EngineHelper.h"

namespace {

using ExCom = UIMainMenuDock::ExCom;

/// A button class behind the dock's interface: `SetExCom` with the class's `Arg` or without
/// one, and `Refresh` only where the class has it.
template <class T>
class ExComOf final : public ExCom {
public:
    // The methods use the button without a null check, so it must exist; `FactoryOf` wraps only
    // what `CreateInstance` really returned.
    explicit ExComOf(std::unique_ptr<T> button) : button_(std::move(button)) {}
    engine::UiRect* recTrans() const override { return button_->recTrans.get(); }
    // The `requires` tests let classes without one of the forms compile. An argument is passed on
    // only if its stored type is exactly `T::Arg`; with another type, or a class without `Arg`,
    // the call does nothing.
    void SetExCom(const std::any& arg) override {
        if (!arg.has_value()) {
            if constexpr (requires(T& t) { t.SetExCom(); }) button_->SetExCom();
            return;
        }
        if constexpr (requires { typename T::Arg; })
            if (const auto* a = std::any_cast<typename T::Arg>(&arg)) button_->SetExCom(*a);
    }
    bool Refresh() override {
        if constexpr (requires(T& t) { t.Refresh(); }) {
            button_->Refresh();
            return true;
        }
        return false;
    }
    void CloseExCom() override { button_->CloseExCom(); }

private:
    std::unique_ptr<T> button_;
};

// A null instance stays null instead of becoming a wrapper around nothing, so `CreateExCom` can
// skip the button.
template <class T>
UIMainMenuDock::Factory FactoryOf() {
    return []() -> std::unique_ptr<ExCom> {
        std::unique_ptr<T> button = T::CreateInstance();
        return button ? std::make_unique<ExComOf<T>>(std::move(button)) : nullptr;
    };
}

// Compares the pointers, not the activities' contents, and leaves the type out, because the lists
// compared belong to one type. Two null arguments are equal, which is how a plain item is found
// again at the next report.
bool SameItem(const UIMainMenuDock::ButtonState& a, const UIMainMenuDock::ButtonState& b) { return a.m_arg == b.m_arg; }

// Removes every occurrence, so "Row(Clone)(Clone)" becomes "Row". Each pass shortens the name, so
// the loop ends.
std::string WithoutClone(std::string name) {
    static constexpr std::string_view Clone = "(Clone)";
    for (auto at = name.find(Clone); at != std::string::npos; at = name.find(Clone)) name.erase(at, Clone.size());
    return name;
}

/// Several activities share one template: the instance id tells their buttons apart to a path.
std::string NameSuffix(const UIMainMenuDock::ButtonState& item) {
    // Instance 12 gives " (12)"; an item without an activity keeps its plain name.
    return item.m_arg ? " (" + std::to_string(item.m_arg->instanceID) + ")" : std::string();
}

}  // namespace

UIMainMenuDock::UIMainMenuDock() {
    using B = ButtonType;
    using G = ButtonGroupType;
    ItemToClass = {
        {B::Sign, FactoryOf<ExComButton_Sign>()},
        {B::DaliyTask, FactoryOf<ExComButton_DaliyTask>()},
        {B::BonusTask, FactoryOf<ExComButton_BonusTask>()},
        {B::Achievement, FactoryOf<ExComButton_AchieveTask>()},
        {B::Wanted, FactoryOf<ExComButton_Wanted>()},
        {B::PassReward1, FactoryOf<ExComButton_PassReward1>()},
        {B::PassReward2, FactoryOf<ExComButton_PassReward2>()},
        {B::ResourceGrowPack, FactoryOf<ExComButton_ResouceGrowPack>()},
        {B::ChapterGrowPack, FactoryOf<ExComButton_ChapterPack>()},
        {B::CombinationActivity, FactoryOf<ExComButton_CombinationActivity>()},
    };
    GroupToClass = {
        {G::Daily, FactoryOf<ExComButton_Daily>()},
        {G::Challenge, FactoryOf<ExComButton_Challenge>()},
        {G::Fund, FactoryOf<ExComButton_Fund>()},
        {G::TimeLimitPack, FactoryOf<ExComButton_TimeLimitPack>()},
        {G::Activity, FactoryOf<ExComButton_Activity>()},
    };
}

// `alive_` is a member and goes after this body, so a fold end still pending finds its weak
// pointer expired and touches nothing.
UIMainMenuDock::~UIMainMenuDock() { Dispose(); }

// The first report counts as an added item and rebuilds the group even if it is inactive. After
// that only a flipped flag does; repeating the same one just refreshes.
void UIMainMenuDock::SetButtonState(ButtonGroupType group, ButtonType type, bool isActive) {
    UpdateButtonState(group, type, {ButtonState{isActive, nullptr, type}});
}

// `stateList` is the complete list for this type: a stored item missing from it is dropped, while
// the group's other types stay as they are.
void UIMainMenuDock::UpdateButtonState(ButtonGroupType group, ButtonType type,
                                       const std::vector<ButtonState>& stateList) {
    auto& types = m_groupStateDic[group];
    auto entry = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.first == type; });
    // New types go to the end, and the row is later built in this order, so a button's place
    // depends on which type was reported first.
    if (entry == types.end()) entry = types.insert(types.end(), {type, {}});
    std::vector<ButtonState>& current = entry->second;

    auto matches = [](const std::vector<ButtonState>& list, const ButtonState& item) {
        return std::any_of(list.begin(), list.end(), [&](const ButtonState& s) { return SameItem(s, item); });
    };
    // Sorted into copies before anything changes, because all three are judged against the old
    // list, which is edited below.
    std::vector<ButtonState> removed, added, kept;
    for (const ButtonState& item : current)
        if (!matches(stateList, item)) removed.push_back(item);
    for (const ButtonState& item : stateList) (matches(current, item) ? kept : added).push_back(item);

    bool changed = !removed.empty() || !added.empty();
    for (const ButtonState& item : removed) {
        auto gone = std::find_if(current.begin(), current.end(), [&](const ButtonState& s) { return SameItem(s, item); });
        if (gone != current.end()) current.erase(gone);
    }
    // Surviving items keep their places and new ones follow. With activities 1 and 2 stored, a
    // report of 3 and 2 leaves 2, 3.
    current.insert(current.end(), added.begin(), added.end());
    for (const ButtonState& item : kept) {
        auto first = std::find_if(current.begin(), current.end(), [&](const ButtonState& s) { return SameItem(s, item); });
        if (first != current.end() && first->m_isActive != item.m_isActive) {
            first->m_isActive = item.m_isActive;
            changed = true;
        }
    }

    // Without a change the buttons stay alive, so a row that is folded out stays out. The entry
    // can be null when its button could not be made; the row's list holds only real buttons.
    if (!changed) {
        if (auto e = m_groupEntryExComDic.find(group); e != m_groupEntryExComDic.end() && e->second) e->second->Refresh();
        if (auto row = m_groupContentListExComDic.find(group); row != m_groupContentListExComDic.end())
            for (const auto& button : row->second) button->Refresh();
        return;
    }
    Rebuild(group);
    if (onGroupRebuilt) onGroupRebuilt();
}

void UIMainMenuDock::Rebuild(ButtonGroupType group) {
    // Done before the early returns below, so a group that lost its last visible item or has no
    // root keeps no old buttons.
    DestroyExCom(group);
    std::vector<ButtonState> visible;
    for (const auto& [type, items] : m_groupStateDic[group])
        for (const ButtonState& item : items)
            if (item.m_isActive) visible.push_back(item);

    if (engine::Transform* row = Row(group)) {
        engine::Vector3 at = row->localPosition();
        // Zero is the folded position: `Fold` returns the row there and moves it out from there.
        at.x = 0;
        row->SetLocalPosition(at);
    }
    m_groupContentListAniState[group] = Collapsed;
    ShowRow(group, false);

    const auto rootIt = GroupToRootTrans.find(group);
    engine::Transform* root = rootIt == GroupToRootTrans.end() ? nullptr : rootIt->second.get();
    if (!root) return;
    // An empty group hides its whole root, not just its entry slot.
    root->gameObject()->SetActive(!visible.empty());
    if (visible.empty()) return;
    engine::Transform* slot = EngineHelper::FindTheChildNode(root, "Entry");
    // An item without an activity gives an empty `any`, not one holding a null pointer; `SetExCom`
    // takes the form without arguments only for the empty one.
    auto argOf = [](const ButtonState& item) { return item.m_arg ? std::any(item.m_arg) : std::any(); };
    if (visible.size() == 1) {
        m_groupEntryExComDic[group] =
            CreateExCom(ItemToClass[visible.front().m_type], slot, argOf(visible.front()), NameSuffix(visible.front()));
        return;
    }
    std::vector<std::unique_ptr<ExCom>>& list = m_groupContentListExComDic[group];
    for (const ButtonState& item : visible)
        if (auto button = CreateExCom(ItemToClass[item.m_type], Row(group), argOf(item), NameSuffix(item)))
            list.push_back(std::move(button));
    // Declared as `std::function` on purpose: a bare lambda in the `any` would have its own type,
    // and the cast to the button's `Arg` would miss it.
    const std::function<void()> toggle = [this, group] { ChangeContentList(group); };
    m_groupEntryExComDic[group] = CreateExCom(GroupToClass[group], slot, std::any(toggle));
}

// Gives null for a type without a factory, a missing instance or a missing root. `Rebuild` leaves
// such a button out of the row but stores the null as an entry.
std::unique_ptr<ExCom> UIMainMenuDock::CreateExCom(const Factory& factory, engine::Transform* parent,
                                                   const std::any& arg, const std::string& nameSuffix) {
    std::unique_ptr<ExCom> button = factory ? factory() : nullptr;
    engine::UiRect* root = button ? button->recTrans() : nullptr;
    if (!root) return nullptr;
    root->SetParent(parent, false);
    CSExtention::IdentityTransform(root);
    root->SetAnchorPosition({0, 0});
    root->gameObject()->SetName(WithoutClone(root->gameObject()->name()) + nameSuffix);
    // Runs last, so the class sets itself up with its root already under its parent, in position
    // and carrying its final name.
    button->SetExCom(arg);
    return button;
}

void UIMainMenuDock::DestroyExCom(ButtonGroupType group) {
    auto close = [](std::unique_ptr<ExCom>& button) {
        if (!button) return;
        // The class closes while its scene objects still exist; destroying the root first would
        // leave it to clean up after them.
        button->CloseExCom();
        if (engine::UiRect* root = button->recTrans()) engine::Destroy(root->gameObject());
        button.reset();
    };
    if (auto e = m_groupEntryExComDic.find(group); e != m_groupEntryExComDic.end()) {
        close(e->second);
        m_groupEntryExComDic.erase(e);
    }
    if (auto row = m_groupContentListExComDic.find(group); row != m_groupContentListExComDic.end()) {
        for (auto& button : row->second) close(button);
        m_groupContentListExComDic.erase(row);
    }
}

engine::Transform* UIMainMenuDock::Row(ButtonGroupType group) const {
    const auto it = GroupToRootTrans.find(group);
    return it == GroupToRootTrans.end() || !it->second ? nullptr
                                                        : EngineHelper::FindTheChildNode(it->second.get(), "Mask/Content");
}

void UIMainMenuDock::ChangeContentList(ButtonGroupType group) {
    const auto it = m_groupContentListAniState.find(group);
    const std::string state = it == m_groupContentListAniState.end() ? "" : it->second;
    // A group without a stored state counts as folded in. While the row is expanding or collapsing
    // neither branch applies, so a tap in that time is dropped.
    if (state.empty() || state == Collapsed) {
        CollapseAllContentList();
        auto* row = dynamic_cast<engine::UiRect*>(Row(group));
        if (!row) return;
        // The row moves by its own width, to the right for a pivot above zero and to the left
        // otherwise: 300 wide goes to 300 with pivot 1 and to -300 with pivot 0.
        const float w = row->rect().width;
        ShowRow(group, true);
        Fold(group, row->pivot().x > 0 ? w : -w, Expanding, Expanded);
    } else if (state == Expanded) {
        Fold(group, 0, Collapsing, Collapsed);
    }
}

void UIMainMenuDock::CollapseAllContentList() {
    // The prefix matches both "expanding" and "expanded". `Fold` writes to the entry being
    // visited, whose key exists, so the map gains nothing during the loop.
    for (auto& [group, state] : m_groupContentListAniState)
        if (state.starts_with("expand")) Fold(group, 0, Collapsing, Collapsed);
}

// The state advances even if the group has no row, so a later toggle is not stuck on a moving
// state.
void UIMainMenuDock::Fold(ButtonGroupType group, float x, const char* moving, const char* settled) {
    if (engine::Transform* row = Row(group)) {
        engine::Vector3 to = row->localPosition();
        to.x = x;
        engine::Tweens::LocalMove(row, to, FoldSeconds);
    }
    m_groupContentListAniState[group] = moving;
    std::weak_ptr<int> alive = alive_;
    // `settled` is kept as a bare pointer, which holds because the callers pass the class's
    // constant strings. The row is hidden only here, after the slide in, so that it stays visible
    // while it moves.
    TimeTools::DelayPlayFunction(FoldSeconds, [this, alive, group, settled] {
        if (alive.expired()) return;
        m_groupContentListAniState[group] = settled;
        if (std::string_view(settled) == Collapsed) ShowRow(group, false);
    });
}

void UIMainMenuDock::ShowRow(ButtonGroupType group, bool shown) {
    // Folded in, the row lies under the entry slot and would take its taps: nothing
    // clips it but being hidden.
    if (engine::Transform* row = Row(group)) row->gameObject()->SetActive(shown);
}

// The destructor calls this as well; closed buttons have left the maps by then, so a second run
// finds nothing. The reported item states are kept.
void UIMainMenuDock::Dispose() {
    for (ButtonGroupType group : {ButtonGroupType::Daily, ButtonGroupType::Challenge, ButtonGroupType::Fund,
                                  ButtonGroupType::TimeLimitPack, ButtonGroupType::Activity})
        DestroyExCom(group);
}
