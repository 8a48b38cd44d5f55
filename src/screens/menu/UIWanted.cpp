/*
 * Shows the bounty poster: target, portrait, kill marks and rewards, with one button that either
 * claims or sends the player to the level tab. The poster follows the bounty manager: while shown
 * it listens for data changes, and OnRefresh redraws it from the current task. A claim therefore
 * does not redraw by itself; it changes the manager's data, and the change comes back through the
 * listener. ShownTask decides which task is meant, and both the drawing and the click use it, so
 * they agree.
 */
#include "screens/menu/UIWanted.h"

#include <string>

#include "config/WantedTaskConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/WantedTaskManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/UIChanges.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "screens/menu/ElementWantedReward.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

// Accepts null. Taking child 0 until none are left works because DestroyNow removes the child at
// once; with a delayed removal the count would not drop and the loop would not end.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // At once, so the layout and the next fill see only the new children.
    while (parent->childCount() > 0) engine::DestroyNow(parent->GetChild(0)->gameObject());
}

}  // namespace

// A finished bounty with a reward waiting comes before the running one. Null when there is
// neither; the pointer refers to the manager's own data, so it should not be kept across a claim.
WantedTaskEx* UIWanted::ShownTask() {
    WantedTaskManager& wanted = WantedTaskManager::Instance();
    if (wanted.HasRewards()) return wanted.GetCurCmpTask();
    return wanted.taskEx ? &*wanted.taskEx : nullptr;
}

// Covers a screen destroyed without being closed, which would otherwise leave the manager holding
// a dead listener. After a normal close it does nothing.
UIWanted::~UIWanted() { Listen(false); }

void UIWanted::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Action = Child<engine::Button>(root, "BtnAction");
    text_ActionName = Child<engine::Text>(root, "BtnAction/Text_ActionName");
    button_Exit = Child<engine::Button>(root, "Button_Exit");
    text_Next = Child<engine::Text>(root, "Img_BG/Text_Next");
    text_End = Child<engine::Text>(root, "Img_BG/_Text_End");
    image_ChapterBG = Child<engine::Image>(root, "Img_BG/Image_ChapterBG");
    text_TaskName = Child<engine::Text>(root, "Img_BG/Image_TextFrame/Text_TaskName");
    text_Des1 = Child<engine::Text>(root, "Img_BG/Image_DesBG/LC_500287/Text_Des1");
    text_Des2 = Child<engine::Text>(root, "Img_BG/Image_DesBG/LC_500288/Text_Des2");
    killCounter = Child<engine::HorizontalLayoutGroup>(root, "Img_BG/_KillCounter");
    text_Progress = Child<engine::Text>(root, "Img_BG/Image_Icon/Text_Progress");
    rewardList = Child<RondixHorizontalRect>(root, "Img_BG/RewardList");
    image_Title = Child<engine::Image>(root, "Img_BG/Image_Icon_title");
    // Reports a broken template but carries on, which is why the later code checks its nodes
    // before use.
    if (!button_Action || !button_Exit || !image_ChapterBG || !killCounter || !rewardList)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIWanted::OnAwake() {
    if (button_Action) button_Action->onClick().AddListener(this, &UIWanted::OnClickAction);
    if (button_Exit) button_Exit->onClick().AddListener(this, &UIWanted::OnClickExit);
    if (rewardList && rewardList->templateSource)
        rewardList->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementWantedReward>(); };
}

void UIWanted::Listen(bool on) {
    // Makes repeated calls harmless: two shows in a row register one listener, and a close
    // followed by the destructor removes it once.
    if (on == listening) return;
    listening = on;
    // With the manager already gone there is no list to leave, and asking for its instance is
    // avoided.
    if (!on && !WantedTaskManager::HasInstance()) return;
    auto& changed = WantedTaskManager::Instance().OnTaskDataChanged;
    if (on) changed.Add(this, &UIWanted::OnRefresh);
    else changed.Remove(this, &UIWanted::OnRefresh);
}

void UIWanted::OnShow(const ShowArgs&) {
    Listen(true);
    OnRefresh();
}

void UIWanted::OnClose() { Listen(false); }

void UIWanted::OnRefresh() {
    WantedTaskManager& wanted = WantedTaskManager::Instance();
    const bool allEnd = wanted.IsAllTaskEnd();
    ExComParts::Show(text_End, allEnd);
    // Undoes the switch-off at the last claim, so the button works for the bounty shown next.
    if (button_Action) button_Action->SetInteractable(true);
    IconSprites::SetByLang(image_Title.get(), TitleSprite);
    WantedTaskEx* task = ShownTask();
    // With no bounty at all, the end text has been decided above and the "next" line is hidden;
    // the remaining nodes are left as they are.
    if (!task) {
        ExComParts::Show(text_Next, false);
        return;
    }
    const bool claimed = task->IsClaimed();
    const bool complete = task->IsComplete();
    if (text_Next) {
        text_Next->SetText(Formula::FormatLanguage(NextText, MainLevelManager::Instance().curChapter));
        // Shown for a claimed bounty while others are still to come; when everything has ended,
        // text_End takes over.
        ExComParts::Show(text_Next, !allEnd && claimed);
    }
    if (image_ChapterBG) image_ChapterBG->SetSprite(task->TargetStageBg());
    if (text_TaskName) text_TaskName->SetText(complete ? task->EndDialogue() : task->StartDialogue());
    if (text_Des1) text_Des1->SetText(task->TargetName());
    if (text_Des2) text_Des2->SetText(task->TargetStageName());
    // Complete but unclaimed reads as a claim; running and already claimed both read as a hunt,
    // matching what OnClickAction does in those states.
    if (text_ActionName) text_ActionName->SetText(Formula::GetLanguage(complete && !claimed ? ClaimText : HuntText));
    if (rewardList) {
        rewardList->gameObject()->SetActive(!claimed);
        if (!claimed) {
            // The old cells go before the count changes, and the refill starts again from the
            // first reward.
            rewardList->ClearCells();
            rewardList->totalCount = static_cast<int>(task->RewardsList().size());
            rewardList->RefillCells(0);
        }
    }
    ShowPortrait(*task);
    ShowKills(*task);
}

// The portrait goes under the first child of the chapter picture. The old one is removed first,
// since each refresh asks for a portrait again and they would pile up.
void UIWanted::ShowPortrait(const WantedTaskEx& task) {
    engine::Transform* slot = image_ChapterBG && image_ChapterBG->transform()->childCount() > 0
                                  ? image_ChapterBG->transform()->GetChild(0)
                                  : nullptr;
    if (!slot) return;
    DestroyChildren(slot);
    engine::SceneObject* portrait = task.TargetObj();
    // No portrait leaves the slot empty; one without a skeleton is still attached, just not
    // animated.
    if (!portrait) return;
    EngineHelper::AddChildNodeToParentNode(slot, portrait->transform());
    if (engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(portrait)) {
        skeleton->Initialize(false);
        skeleton->SetSkin(task.IsComplete() ? "tou2" : "tou");
        skeleton->SetAnimation(0, "idle", true);
    }
}

// Counts the first target type of the row alone. With n = 5 and k = 3 the text reads "3/5", marks
// 0 to 2 get the kill picture and marks 3 and 4 the other one. Without a row, or with empty lists,
// the numbers fall back to 0.
void UIWanted::ShowKills(const WantedTaskEx& task) {
    const WantedTaskConfig* row = task.Config();
    const int n = row && !row->TargetNum.empty() ? row->TargetNum.front() : 0;
    const int k = row && !row->TargetType.empty() ? task.taskData.Kills(row->TargetType.front()) : 0;
    if (text_Progress) text_Progress->SetText(std::to_string(k) + "/" + std::to_string(n));
    if (!killCounter) return;
    engine::Transform* marks = killCounter->transform();
    // The marks are rebuilt from nothing on each refresh, so a new bounty with a different target
    // number gets the right amount.
    DestroyChildren(marks);
    float w = 0;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* mark = engine::SceneObject::Create("Kill_" + std::to_string(i));
        mark->SetLayer(killCounter->gameObject()->layer());
        engine::UiRect* rect = engine::UiRect::Ensure(mark);
        rect->SetParent(marks, false);
        auto* image = mark->AddComponent<engine::Image>();
        image->SetSprite(IconSprites::Get(i < k ? KillSprite : NoKillSprite));
        image->SetNativeSize();
        // Measured after SetNativeSize, which gives the mark its picture's size. The first mark's
        // width stands for the whole row.
        if (i == 0) w = rect->sizeOffset().x;
    }
    const auto* row_rect = dynamic_cast<engine::UiRect*>(marks);
    // Five marks of 60 in a row 260 wide need 300, so the spacing is (260 - 300) / 4 = -10 and
    // they end exactly at the edge. With a width of 400 they fit and the spacing is 0.
    const float width = row_rect ? row_rect->rect().width : 0;
    // Marks that do not fit overlap evenly; a single mark has no neighbour to share with.
    killCounter->spacing = n > 1 && n * w > width ? (width - n * w) / static_cast<float>(n - 1) : 0;
    // Spacing is written as a plain field, so the layout is told about the change here.
    engine::UIChanges::NoteLayout();
}

void UIWanted::OnClickAction() {
    WantedTaskManager& wanted = WantedTaskManager::Instance();
    WantedTaskEx* task = ShownTask();
    // Unless there is a complete, unclaimed bounty with a reward waiting, the button means "go
    // hunting": the poster closes and the level tab is asked for.
    if (!task || !task->IsComplete() || task->IsClaimed() || !wanted.HasRewards()) {
        UIManager::Instance().Close(Path);
        MsgArgs args(MsgArgs::Array{MainMenuBtsTP::Level});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
        return;
    }
    // Off at the first tap. The reward is credited beside the claim mark, so one save pass
    // holds both and an app ended while the reward pop-up is up neither loses the bounty
    // nor pays it twice.
    if (button_Action) button_Action->SetInteractable(false);
    // The id and the reward are copied before the claim, because the claim changes the data that
    // task points to.
    const int id = task->TaskId();
    const ItemManager::ItemCountDic reward = task->RewardsDic();
    ItemManager::Instance().ClaimAward(reward, [id](const ItemManager::ItemCountDic& granted) {
        // The dot reports what was actually granted, as handed to the callback, and not the list
        // asked for.
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::WantedTaskClaim, nullptr, &added, {id});
    });
    // Last: the change refreshes the poster to the next bounty.
    wanted.ClaimCurCompleteTask();
}

// Leaves without claiming; the reward stays with the manager, and ShownTask picks it again at the
// next show.
void UIWanted::OnClickExit() { UIManager::Instance().Close(Path); }
