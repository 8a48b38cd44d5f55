/*
 * Lists the achievements of the current chapter and rebuilds title and rows whenever the manager
 * reports a change. OnShow stores the optional end action, subscribes and fills the list; OnClose
 * unsubscribes and runs the action. Refresh is also where the screen ends itself, when the manager
 * has no chapter left to list.
 */
#include "screens/menu/UIAchievement.h"

#include <utility>

#include "config/AchievementTaskConfig.h"
#include "data/tasks/AchievementManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/menu/ElementAchievement.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

UIAchievement::~UIAchievement() { Listen(false); }

void UIAchievement::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    engine::UiRect* list = ExComParts::ChildRect(root, "BG/Scroll View");
    loop_List = list ? list->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    text_title = ExComParts::Child<engine::Text>(root, "BG/TitleBG/Text_title");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/TitleBG/Button_Return");
    // A missing node is only logged; the methods below test each pointer, so the screen still
    // opens without that part.
    if (!loop_List || !text_title || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIAchievement::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIAchievement::OnClickExit);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementAchievement>(); };
}

// The flag makes repeated calls harmless: a second OnShow does not subscribe twice, and the
// destructor does nothing after a normal close.
void UIAchievement::Listen(bool on) {
    if (on == listening) return;
    listening = on;
    // On the way out the manager may already be gone, and asking for Instance() then could bring
    // it back just to unsubscribe.
    if (!on && !AchievementManager::HasInstance()) return;
    auto& changed = AchievementManager::Instance().OnAchievementDataChanged;
    if (on) changed.Add(this, &UIAchievement::Refresh);
    else changed.Remove(this, &UIAchievement::Refresh);
}

void UIAchievement::OnShow(const ShowArgs& args) {
    if (const auto* action = ShowArg<std::function<void()>>(args, 0)) m_callBack = *action;
    // Comes before Refresh, which may close the screen at once. In the other order a closed screen
    // could end up subscribed.
    Listen(true);
    Refresh();
}

void UIAchievement::Refresh() {
    const std::vector<Achievement*> list = AchievementManager::Instance().CurChapterList();
    if (list.empty()) {
        UIManager::Instance().Close(Path);
        return;
    }
    const AchievementTaskConfig* first = list.front()->Config();
    // The language text is followed by the chapter's display text, as in "成就" and "1" giving
    // "成就1"; without a config row the language text stands alone.
    if (text_title) text_title->SetText(Formula::GetLanguage(TitleText) + (first ? first->ChapterDisplay : std::string()));
    if (!loop_List) return;
    loop_List->ClearCells();
    loop_List->totalCount = static_cast<int>(list.size());
    loop_List->RefillCells(0);
}

void UIAchievement::RunCallBack() {
    // The member is emptied before the action runs, so a close triggered from inside the action
    // finds nothing to run again.
    if (std::function<void()> action = std::exchange(m_callBack, nullptr)) action();
}

void UIAchievement::OnClose() {
    Listen(false);
    // Every way out continues the pop-up chain, the self-close of a finished list too.
    RunCallBack();
}

void UIAchievement::OnClickExit() {
    // The action runs ahead of the close; the OnClose that follows finds it already taken.
    RunCallBack();
    UIManager::Instance().Close(Path);
}
