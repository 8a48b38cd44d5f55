#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "screens/community/UIBuildRankUp.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/UIManager.h"

/// A cell of a rank-up pop-up's lists: an image and a button on its root, painted by the
/// pop-up. `Self` names its `AssetsName`.
template <class Self>
class ElementBuildRankUpIcon : public ElementCell {
public:
    engine::Ref<engine::Image> image_self;
    engine::Ref<engine::Button> button_self;

    ElementBuildRankUpIcon() = default;
    explicit ElementBuildRankUpIcon(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<Self> CreateInstance() { return Spawn<Self>(); }
    void FindMember() override {
        engine::UiRect* root = Root();
        image_self = root ? root->gameObject()->GetComponent<engine::Image>() : nullptr;
        button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
};

/// The level lists of the rank-up pop-ups, whatever building they list.
namespace RankUpLists {

using LevelTable = std::map<int, std::vector<int>>;

/// Adds `item` to the list of `level` unless it is there already.
void AddOnce(LevelTable& table, int level, int item);
/// Shows the items of `level` in `list`, or the `empty` label when there are none.
void Show(RondixRect* list, const engine::Ref<engine::UiRect>& empty, const LevelTable& table, int level,
          std::vector<int>& shown);

}  // namespace RankUpLists

/// The rank-up pop-up of a building that sells items level by level: the items the new
/// level lets the player buy for the first time, and those it lets the player raise
/// further, each list replaced by its label when empty. `T` names
/// - `Path`, `Cell` (the lists' cell) and the two labels `NoNewNode`, `NoUpNode`;
/// - `Level()`: the building's level;
/// - `ForEachRow(fn)`: calls fn(unlock level, item, first level?) for every level row;
/// - `Icon(item)`: the item's sprite.
template <class T>
class UIBuildGroupRankUp : public UIBuildRankUp {
public:
    using LevelTable = RankUpLists::LevelTable;

    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(T::Path, className);
        return 1;
    }
    /// Building level to the items it lets buy first, and to those it lets raise; built
    /// once per run, at the first show, from the rows at or above the building's level then.
    static LevelTable& LevelToUnlockIDS() { return Shared().unlock; }
    static LevelTable& LevelToUpIDS() { return Shared().up; }

    std::vector<int> unlockList;
    std::vector<int> upList;
    engine::Ref<engine::UiRect> recTrans_NoUnlock;
    engine::Ref<RondixHorizontalRect> loop_New;
    engine::Ref<engine::UiRect> recTrans_NoLevelUp;
    engine::Ref<RondixHorizontalRect> loop_LevelUp;

    UIBuildGroupRankUp() { returnPath = "Image_content/Button_Return"; }

    void FindMember() override {
        UIBuildRankUp::FindMember();
        engine::UiRect* root = RootAniTrans();
        recTrans_NoUnlock = ExComParts::ChildRect(root, T::NoNewNode);
        loop_New = ExComParts::Child<RondixHorizontalRect>(root, "Image_content/BG_Info1/List_New");
        recTrans_NoLevelUp = ExComParts::ChildRect(root, T::NoUpNode);
        loop_LevelUp = ExComParts::Child<RondixHorizontalRect>(root, "Image_content/BG_Info2/List_LevelUp");
    }
    void OnAwake() override {
        UIBuildRankUp::OnAwake();
        BindList(loop_New.get(), &unlockList);
        BindList(loop_LevelUp.get(), &upList);
    }
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        BuildTables();
        const int level = T::Level();
        RankUpLists::Show(loop_New.get(), recTrans_NoUnlock, LevelToUnlockIDS(), level, unlockList);
        RankUpLists::Show(loop_LevelUp.get(), recTrans_NoLevelUp, LevelToUpIDS(), level, upList);
        UIBuildRankUp::OnShow(args);
    }
    void OnClose() override {
        if (loop_New) loop_New->ClearCells();
        if (loop_LevelUp) loop_LevelUp->ClearCells();
        unlockList.clear();
        upList.clear();
    }

private:
    struct Tables {
        bool built = false;
        LevelTable unlock;
        LevelTable up;
    };
    static Tables& Shared() {
        static Tables tables;
        static const bool hooked = [] {
            engine::AddResetHook([] { tables = {}; });
            return true;
        }();
        (void)hooked;
        return tables;
    }
    static void BuildTables() {
        Tables& tables = Shared();
        if (tables.built) return;
        tables.built = true;
        const int level = T::Level();
        T::ForEachRow([&](int unlockLevel, int item, bool first) {
            if (unlockLevel < level) return;
            RankUpLists::AddOnce(first ? tables.unlock : tables.up, unlockLevel, item);
        });
    }

    /// Paints a cell with the icon of the item at its row of the shown list.
    class Painter : public T::Cell {
    public:
        explicit Painter(const std::vector<int>* shown) : shown_(shown) {}
        void UpdateInfo(MsgArgs*) override {
            const int row = this->index;
            if (!shown_ || row < 0 || row >= static_cast<int>(shown_->size()) || !this->image_self) return;
            this->image_self->SetSprite(T::Icon((*shown_)[static_cast<std::size_t>(row)]));
        }

    private:
        const std::vector<int>* shown_;
    };
    static void BindList(RondixRect* list, const std::vector<int>* shown) {
        if (list && list->templateSource)
            list->templateSource->ExecuteTypeScript = [shown] { return std::make_shared<Painter>(shown); };
    }
};

/// The rank-up rows of the buff shops: an id is item * 1000 + level, level 0 the row
/// that first sells the item.
template <class Row, class Fn>
void ForEachThousandsRow(Fn&& fn) {
    for (const Row* row : Row::ConfigList()) fn(row->UnlockLevel, row->ID / 1000, row->ID % 1000 == 0);
}
