#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/activities/ZarnetActivity.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

/// The home page's dock: ten kinds of item buttons in five groups. A group shows nothing
/// while none of its items is visible, the one item's button in its entry slot when one
/// is, and otherwise the group's entry button there with the item buttons in a row that
/// folds out of the group's mask. The home page reports the items; the dock merges each
/// report into its group and rebuilds or refreshes the group's buttons. Main thread only;
/// the home page owns it.
class UIMainMenuDock {
public:
    enum class ButtonGroupType { Daily = 0, Challenge = 1, Fund = 2, TimeLimitPack = 3, Activity = 4 };
    enum class ButtonType {
        Sign = 0,
        DaliyTask = 1,
        Wanted = 2,
        BonusTask = 3,
        Achievement = 4,
        PassReward1 = 5,
        PassReward2 = 6,
        ResourceGrowPack = 7,
        ChapterGrowPack = 8,
        CombinationActivity = 9,
    };
    /// One reported item. Two items of a type are the same item when `m_arg` is the same
    /// object; all items without one are one item.
    struct ButtonState {
        bool m_isActive = false;
        /// The combination activity of a `CombinationActivity` item; null for every other type.
        std::shared_ptr<ZarnetActivity> m_arg;
        ButtonType m_type = ButtonType::Sign;
    };

    /// One button object of any class, as the dock drives it.
    class ExCom {
    public:
        virtual ~ExCom() = default;
        /// The root of the button's template instance; null when its template is missing.
        virtual engine::UiRect* recTrans() const = 0;
        /// No value: the class's `SetExCom` without arguments.
        virtual void SetExCom(const std::any& arg) = 0;
        /// False when the class has no `Refresh`.
        virtual bool Refresh() = 0;
        virtual void CloseExCom() = 0;
    };
    using Factory = std::function<std::unique_ptr<ExCom>()>;

    static constexpr const char* Collapsed = "collapsed";
    static constexpr const char* Expanding = "expanding";
    static constexpr const char* Expanded = "expanded";
    static constexpr const char* Collapsing = "collapsing";
    static constexpr float FoldSeconds = 0.25f;

    std::map<ButtonType, Factory> ItemToClass;
    std::map<ButtonGroupType, Factory> GroupToClass;
    /// Filled by the home page; each root has the children "Entry" and "Mask/Content".
    std::map<ButtonGroupType, engine::Ref<engine::Transform>> GroupToRootTrans;

    /// Per group, its types in the order of their first report, each with its items.
    std::map<ButtonGroupType, std::vector<std::pair<ButtonType, std::vector<ButtonState>>>> m_groupStateDic;
    std::map<ButtonGroupType, std::unique_ptr<ExCom>> m_groupEntryExComDic;
    std::map<ButtonGroupType, std::vector<std::unique_ptr<ExCom>>> m_groupContentListExComDic;
    std::map<ButtonGroupType, std::string> m_groupContentListAniState;

    /// Runs after each rebuild of a group (the home page re-checks its corner backgrounds).
    std::function<void()> onGroupRebuilt;

    UIMainMenuDock();
    UIMainMenuDock(const UIMainMenuDock&) = delete;
    UIMainMenuDock& operator=(const UIMainMenuDock&) = delete;
    ~UIMainMenuDock();

    /// Reports one item without argument.
    void SetButtonState(ButtonGroupType group, ButtonType type, bool isActive);
    /// Merges the new items of `type` into the group: a changed group is rebuilt, an
    /// unchanged one only has its buttons refreshed.
    void UpdateButtonState(ButtonGroupType group, ButtonType type, const std::vector<ButtonState>& stateList);
    /// The entry button's fold toggle: folds the row out (folding every other in first) or in;
    /// ignored while the row moves.
    void ChangeContentList(ButtonGroupType group);
    /// Folds in every row that is out or on its way out.
    void CollapseAllContentList();
    /// Closes and destroys the buttons of all five groups.
    void Dispose();

private:
    void Rebuild(ButtonGroupType group);
    void DestroyExCom(ButtonGroupType group);
    /// The button's root is named after its template, without "(Clone)", then `nameSuffix`.
    std::unique_ptr<ExCom> CreateExCom(const Factory& factory, engine::Transform* parent, const std::any& arg,
                                       const std::string& nameSuffix = {});
    engine::Transform* Row(ButtonGroupType group) const;
    /// Moves the row to local x `x` and sets `moving`, then `settled` once the move is done.
    void Fold(ButtonGroupType group, float x, const char* moving, const char* settled);
    /// The row shows only while it is out or moving.
    void ShowRow(ButtonGroupType group, bool shown);

    /// Lets a delayed fold end find out that the dock is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
