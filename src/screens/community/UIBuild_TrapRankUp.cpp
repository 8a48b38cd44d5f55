/*
 * Shows which traps the building's current level unlocks and which it lets rise further. Two
 * tables from level to trap ids are built from the config on the first show and shared by later
 * ones. Each show copies the current level's entries into unlockList and upList, and the cells
 * paint from those two vectors through pointers. An engine reset empties the tables, so the next
 * show builds them again.
 */
#include "screens/community/UIBuild_TrapRankUp.h"

#include <algorithm>

#include "config/TrapConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/IconSprites.h"
#include "data/community/TrapManager.h"
#include "engine/core/Engine.h"
#include "screens/community/UIBuildRankUp.h"
#include "screens/community/PopUpType.h"
#include "ui/ExComParts.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

struct Tables {
    // A flag of its own, because tables that came out empty still count as built.
    bool built = false;
    UIBuild_TrapRankUp::LevelTable unlock;
    UIBuild_TrapRankUp::LevelTable up;
};

// The reset hook is added on the first call and clears the built flag along with both tables. The
// hooked flag stays set, so a reset doesn't lead to a second hook.
Tables& Shared() {
    static Tables tables;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook([] { tables = {}; });
    }
    return tables;
}

// Keeps the order of first appearance. Rows 101 and 102 at the same unlock level both belong to
// trap 1, which is listed once.
void AddOnce(std::vector<int>& list, int trap) {
    if (std::find(list.begin(), list.end(), trap) == list.end()) list.push_back(trap);
}

/// Paints the pop-up's cells from the list the pop-up shows.
class TrapRankUpCell : public ElementBuild_TrapRankUp {
public:
    // The vector belongs to the pop-up and must outlive the cell; its contents may change between
    // paints.
    explicit TrapRankUpCell(const std::vector<int>* shown) : shown_(shown) {}
    void UpdateInfo(MsgArgs*) override {
        // An index outside the list leaves the old picture in place, whereas a trap without a
        // config row gets its sprite cleared.
        if (!shown_ || index < 0 || index >= static_cast<int>(shown_->size()) || !image_self) return;
        const TrapConfig* row = TrapConfig::GetConfigByID((*shown_)[static_cast<std::size_t>(index)]);
        image_self->SetSprite(row ? IconSprites::Get(row->Icon) : nullptr);
    }

private:
    const std::vector<int>* shown_;
};

}  // namespace

void ElementBuild_TrapRankUp::FindMember() {
    engine::UiRect* root = Root();
    image_self = root ? root->gameObject()->GetComponent<engine::Image>() : nullptr;
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
}

int UIBuild_TrapRankUp::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

// Gives the table as it stands, without building it, so it is empty until the first show.
UIBuild_TrapRankUp::LevelTable& UIBuild_TrapRankUp::LevelToUnlockIDS() { return Shared().unlock; }
UIBuild_TrapRankUp::LevelTable& UIBuild_TrapRankUp::LevelToUpIDS() { return Shared().up; }

void UIBuild_TrapRankUp::FindMember() {
    SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    image_NameGrade = Child<engine::Image>(root, "Image_content/Image_NameGrade");
    button_Return = Child<engine::Button>(root, "Image_content/Button_Return");
    recTrans_NoUnlock = ExComParts::ChildRect(root, "Image_content/BG_Info1/LC_500219");
    loop_New = Child<RondixHorizontalRect>(root, "Image_content/BG_Info1/List_New");
    recTrans_NoLevelUp = ExComParts::ChildRect(root, "Image_content/BG_Info2/LC_500220");
    loop_LevelUp = Child<RondixHorizontalRect>(root, "Image_content/BG_Info2/List_LevelUp");
}

// The factory captures the vector's address, not its contents, so binding once in OnAwake serves
// each later show.
void UIBuild_TrapRankUp::BindList(RondixRect* list, const std::vector<int>* shown) {
    if (list && list->templateSource)
        list->templateSource->ExecuteTypeScript = [shown] { return std::make_shared<TrapRankUpCell>(shown); };
}

void UIBuild_TrapRankUp::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_TrapRankUp::OnClickReturn);
    BindList(loop_New.get(), &unlockList);
    BindList(loop_LevelUp.get(), &upList);
}

void UIBuild_TrapRankUp::BuildTables() {
    Tables& tables = Shared();
    if (tables.built) return;
    tables.built = true;
    const int level = TrapManager::Instance().Level();
    for (const Trap_LevelConfig* row : Trap_LevelConfig::ConfigList()) {
        // Rows below the level at building time are left out. At level 2 a row with UnlockLevel 1
        // is skipped, while those for 2 and above are kept, so later level-ups find their entries
        // without a rebuild.
        if (row->UnlockLevel < level) continue;
        const int trap = Trap_LevelConfig::TrapOf(row->ID);
        // Level 0 is the row that builds the trap.
        auto& table = Trap_LevelConfig::LevelOf(row->ID) == 0 ? tables.unlock : tables.up;
        AddOnce(table[row->UnlockLevel], trap);
    }
}

// A level without an entry gives an empty list, which shows the notice and hides the list object.
// Otherwise shown must be set before the refill, because the cells read from it.
void UIBuild_TrapRankUp::ShowList(RondixRect* list, const engine::Ref<engine::UiRect>& empty, const LevelTable& table,
                                  int level, std::vector<int>& shown) {
    const auto it = table.find(level);
    shown = it == table.end() ? std::vector<int>{} : it->second;
    ExComParts::Show(empty, shown.empty());
    if (!list) return;
    list->gameObject()->SetActive(!shown.empty());
    if (shown.empty()) return;
    list->ClearCells();
    list->totalCount = static_cast<int>(shown.size());
    list->RefillCells(0);
}

void UIBuild_TrapRankUp::OnShow(const ShowArgs&) {
    BuildTables();
    const int level = TrapManager::Instance().Level();
    ShowList(loop_New.get(), recTrans_NoUnlock, LevelToUnlockIDS(), level, unlockList);
    ShowList(loop_LevelUp.get(), recTrans_NoLevelUp, LevelToUpIDS(), level, upList);
    if (image_NameGrade) IconSprites::SetByLang(image_NameGrade.get(), UIBuildRankUp::TitleSprite);
}

// The cells are cleared before the vectors they read from are emptied.
void UIBuild_TrapRankUp::OnClose() {
    if (loop_New) loop_New->ClearCells();
    if (loop_LevelUp) loop_LevelUp->ClearCells();
    unlockList.clear();
    upList.clear();
}

void UIBuild_TrapRankUp::OnClickReturn() { UIManager::Instance().Close(Path); }
