/*
 * Draws one chapter of the main levels at a time and starts a battle on the current stage.
 * FindMember collects the template's nodes, OnAwake wires buttons and cells, and OnShow picks the
 * chapter, fills the list and refreshes. The chapter number is a static shared between instances;
 * the arrows change it and then call OnRefresh, which redraws from it. Stage rows belong to
 * MainLevelManager and are only borrowed here. The sweep button stays locked until its feature
 * opens, and the screen listens for that message only while it is locked.
 */
#include "screens/battle/UIChooseLevel.h"

#include <any>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "config/Configs.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Engine.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Language row with one placeholder, filled with the name of the stage that comes before.
constexpr int LangUnlockAfter = 118;

template <class T>
void Shown(const engine::Ref<T>& part, bool on) {
    ExComParts::Show(part, on);
}

}  // namespace

int& UIChooseLevel::sSelectChapter() {
    static int chapter = -1;
    // This initializer runs once, on the first call, so the reset hook is added a single time. The
    // hook needs no capture because chapter is itself static.
    static const bool hooked = [] {
        // Each test starts from a screen never shown.
        engine::AddResetHook([] { chapter = -1; });
        return true;
    }();
    (void)hooked;
    return chapter;
}

std::map<int, std::vector<StageConfig*>>& UIChooseLevel::sStagePharseData() {
    return MainLevelManager::Instance().StagePharsedData;
}

UIChooseLevel::~UIChooseLevel() {
    // The handler is bound to this object, so a screen destroyed while still waiting for the
    // feature has to take it back. HasInstance avoids calling on a message manager that is already
    // gone.
    if (listening_ && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, moppingHandler_);
}

void UIChooseLevel::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIChooseLevel::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    auto child = [root](const char* path) { return ExComParts::ChildRect(root, path); };
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    button_Left = ExComParts::Child<engine::Button>(root, "Left");
    button_Right = ExComParts::Child<engine::Button>(root, "Right");
    recTrans_Unlock = child("_Unlock");
    text_Name = ExComParts::Child<engine::Text>(root, "_Unlock/StageIcon_BG/Name");
    loop_List = ExComParts::Child<RondixHorizontalRect>(root, "_Unlock/StageIcon_BG/List");
    text_UnlockDes = ExComParts::Child<engine::Text>(root, "_Unlock/StageIcon_BG/_UnlockDes");
    recTrans_TransfButtons = child("_Unlock/StageIcon_BG/_TransfButtons");
    button_MoppingUP = ExComParts::Child<engine::Button>(root, "_Unlock/StageIcon_BG/_TransfButtons/_MoppingUP");
    text_Title = ExComParts::Child<engine::Text>(root, "_Unlock/StageIcon_BG/_TransfButtons/_MoppingUP/Title");
    recTrans_LockMopping = child("_Unlock/StageIcon_BG/_TransfButtons/_MoppingUP/_LockMopping");
    exObj_Enter = ExComParts::Wrap<ExObjMoneyBtn>(root, "_Unlock/StageIcon_BG/_TransfButtons/_Enter");
    text_CompleteDes = ExComParts::Child<engine::Text>(root, "_Unlock/StageIcon_BG/_CompleteDes");
    image_Icon = ExComParts::Child<engine::Image>(root, "_Unlock/StageIcon_BG/Image_Icon");
    recTrans_Max = child("_Max");
    // A missing node is only logged and the screen carries on, so the code below tests references
    // such as loop_List and exObj_Enter before using them.
    if (!loop_List || !exObj_Enter || !button_MoppingUP || !recTrans_Unlock || !recTrans_Max)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIChooseLevel::OnAwake() {
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] {
            // The cells read the chapter and the selection from their owner; they share
            // no toggle group, since the selection follows the current stage.
            auto cell = std::make_shared<ElementLevelSelectItem>();
            // The raw back pointer lets a cell ask this screen for its chapter and selection, so
            // the screen has to outlive its cells.
            cell->levelChildui = this;
            return cell;
        };
    auto bind = [this](const engine::Ref<engine::Button>& button, void (UIChooseLevel::*handler)()) {
        if (button) button->onClick().AddListener(this, handler);
    };
    bind(button_MoppingUP, &UIChooseLevel::OnClickMoppingUP);
    if (exObj_Enter) bind(exObj_Enter->button_self, &UIChooseLevel::OnClickEnterButton);
    bind(button_Left, &UIChooseLevel::OnClickLeft);
    bind(button_Right, &UIChooseLevel::OnClickRight);

    const bool open = OpenFuncManager::Instance().IsFuncOpen(moppingFuncID);
    SetMoppingOpen(open);
    // listening_ records whether the handler is registered, so it is added once and removed only
    // when it is there.
    if (!open && !listening_) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, moppingHandler_);
        listening_ = true;
    }
}

void UIChooseLevel::SetMoppingOpen(bool open) {
    Shown(recTrans_LockMopping, !open);
    if (button_MoppingUP) button_MoppingUP->SetInteractable(open);
}

// Handles the unlock message, whose first argument is the feature id. Once the sweep feature
// itself opens, the button is unlocked and the screen stops listening.
void UIChooseLevel::OnOpenMopping(MsgArgs* msg) {
    const std::any* first = msg ? msg->Get(0) : nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // without a leading int is ignored.
    const int* id = first ? std::any_cast<int>(first) : nullptr;
    if (!id || *id != moppingFuncID) return;
    SetMoppingOpen(true);
    if (listening_) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, moppingHandler_);
    listening_ = false;
}

int UIChooseLevel::CurrentChapter() {
    const MainLevelManager& levels = MainLevelManager::Instance();
    // Before the main levels start there is no stage to look up: the first chapter is
    // where they begin.
    if (levels.CurStage() < 0) return 1;
    const StageConfig* row = levels.GetStageConfig(levels.CurStage());
    return row ? row->Chapter : 1;
}

void UIChooseLevel::OnShow(const ShowArgs&) {
    sSelectChapter() = CurrentChapter();
    if (loop_List) loop_List->ClearCells();
    // FillList sets totalCount first, so OnRefresh then finds the count equal and only refreshes
    // the cells instead of building them twice.
    FillList();
    OnRefresh();
}

// A chapter without stage rows gives a count of 0 and so an empty list.
void UIChooseLevel::FillList() {
    if (!loop_List) return;
    const auto found = sStagePharseData().find(sSelectChapter());
    loop_List->totalCount = found == sStagePharseData().end() ? 0 : static_cast<int>(found->second.size());
    loop_List->RefillCells(0);
}

int UIChooseLevel::CurSelectedIndex() const {
    const MainLevelManager& levels = MainLevelManager::Instance();
    // An index makes sense only while the chapter shown is the current stage's own; otherwise -1
    // matches no row.
    if (levels.CurStage() < 0 || !levels.curStageConfig || levels.curStageConfig->Chapter != sSelectChapter()) return -1;
    return levels.CurChapterIndex();
}

// The index is ignored. Redrawing the cells makes them follow CurSelectedIndex again, which undoes
// the mark a press left on another cell.
void UIChooseLevel::SetCurSelectedIndex(int) {
    if (loop_List) loop_List->RefreshCells();
}

// Chapter 1 gives 100001 and chapter 2 gives 100101, so the stage table must number the first
// stage of each chapter this way.
int UIChooseLevel::GetCurrentSelectLevelID() const { return sSelectChapter() * 100 + 99901; }

void UIChooseLevel::OnRefresh() {
    MainLevelManager& levels = MainLevelManager::Instance();
    int stage = GetCurrentSelectLevelID();
    tConfig = levels.GetStageConfig(stage);
    if (!tConfig) return;
    const int chapter = tConfig->Chapter;
    // When the row belongs to the chapter shown, lock and completion are asked for the current
    // stage, not for the chapter's first one. If row 100101 names chapter 1 while chapter 2 is on
    // show, the chapters differ and the state of 100101 itself is used.
    if (chapter == sSelectChapter() && levels.CurStage() >= 0) stage = levels.CurStage();
    const bool complete = levels.IsLevelComplete(stage);
    const bool unlocked = levels.IsLevelUnlocked(stage);

    if (text_Name) text_Name->SetText(Formula::GetLanguage(tConfig->StageName));
    if (exObj_Enter) {
        ExComParts::Show(exObj_Enter->recTrans, unlocked && !complete);
        if (exObj_Enter->text_Desc) exObj_Enter->text_Desc->SetText(Formula::FormatNumber(tConfig->Cost));
    }
    SetMoppingOpen(OpenFuncManager::Instance().IsFuncOpen(moppingFuncID));
    Shown(button_MoppingUP, chapter == sSelectChapter());

    if (text_UnlockDes) {
        Shown(text_UnlockDes, !unlocked);
        const StageConfig* before = nullptr;
        // Table order decides which stage comes before, across chapter borders too. Starting at 1
        // keeps rows[i - 1] in range; the first row has no predecessor, so its hint ends up
        // hidden.
        const auto& rows = Configs::StageConfigList();
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ID == stage) before = rows[i - 1];
        if (!before)
            Shown(text_UnlockDes, false);
        else
            text_UnlockDes->SetText(Formula::FormatLanguage(LangUnlockAfter, Formula::GetLanguage(before->StageName)));
    }
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(tConfig->Icon + "Main"));
    // Appears only if the row found names a later chapter than the one selected.
    Shown(text_CompleteDes, sSelectChapter() < chapter);
    OnRefreLeftOrRightArrow();

    if (!loop_List) return;
    const auto found = sStagePharseData().find(sSelectChapter());
    const int n = found == sStagePharseData().end() ? 0 : static_cast<int>(found->second.size());
    // With an unchanged number of cells a redraw is enough. A different number, such as going from
    // 3 stages to 2, needs the list rebuilt.
    if (loop_List->totalCount == n) {
        loop_List->RefreshCells();
        return;
    }
    loop_List->ClearCells();
    FillList();
}

void UIChooseLevel::OnRefreLeftOrRightArrow() {
    const int chapter = sSelectChapter();
    const bool atEnd = chapter == ChapterCount() + 1;
    Shown(recTrans_Max, atEnd);
    Shown(recTrans_Unlock, !atEnd);
    // A true last argument means normal colours and false means gray: on chapter 1 the left arrow
    // gets false and turns gray.
    if (button_Left) CSExtention::SetGray<engine::Graphic>(button_Left->gameObject(), chapter != 1);
    if (button_Right) CSExtention::SetGray<engine::Graphic>(button_Right->gameObject(), chapter < ChapterCount());
}

void UIChooseLevel::SetChapterOrLevel(int chapter, bool) { sSelectChapter() = chapter; }

void UIChooseLevel::OnClickLeft() {
    if (sSelectChapter() == 1) return;
    SetChapterOrLevel(sSelectChapter() - 1);
    OnRefresh();
}

void UIChooseLevel::OnClickRight() {
    const int chapters = ChapterCount();
    if (sSelectChapter() >= chapters + 1) return;
    // Past the last chapter the end panel is shown without changing the chapter. With 3 chapters,
    // a press on chapter 3 keeps 3 selected, so Left then goes to 2 and its refresh brings the
    // normal panel back.
    if (sSelectChapter() + 1 > chapters) {
        Shown(recTrans_Max, true);
        Shown(recTrans_Unlock, false);
        return;
    }
    SetChapterOrLevel(sSelectChapter() + 1);
    if (loop_List) loop_List->SrollToCell(0, 0);
    OnRefresh();
}

void UIChooseLevel::OnClickEnterButton() {
    MainLevelManager& levels = MainLevelManager::Instance();
    const int stage = levels.CurStage();
    if (stage < 0) {
        Log::Error("UIChooseLevel: the main levels have not started, no stage to enter", LogColor::red);
        return;
    }
    // Recorded before the stamina test, so it is set even when the purchase screen opens instead.
    levels.choosedLevelID = stage;
    const StageConfig* row = Formula::GetConfig(Configs::StageConfigDict(), stage);
    if (!row) return;
    // Stamina equal to the price is enough, such as 7 for a price of 7. Nothing is deducted here.
    if (ItemManager::Instance().Physical() < row->Cost) {
        UIHud::OpenScreen(BuyPhyPath);
        return;
    }
    // The screens close before the battle is installed. The stage id is already in a local, so
    // nothing after this reads the screen.
    UIManager::Instance().CloseAll(false, false, false);
    SGameManager::Instance().Install(
        BattleLevelData::CreateMainBattleBattleLevelData(stage, nullptr, nullptr, nullptr, nullptr), BattleTP::MainBattle);
}

void UIChooseLevel::OnClickMoppingUP() { UIHud::OpenScreen(MoppingPopupPath); }

void UIChooseLevel::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
