/*
 * Pays out a reward through a chain of screens. The entry points split the reward and
 * OpenAwardSplitEnd packs the parts into a shared AwardFlow, which then passes through the
 * choosers, the new-role screens and the obtained-items pop-up to the final callback. The routines
 * wait for a screen by polling a shared flag that the screen's handler sets. The flow is held by
 * shared pointer because handlers and suspended routines outlive the call that began it.
 */
#include <map>
#include <memory>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "engine/core/Routine.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

using Dic = ItemManager::ItemCountDic;
using Choice = std::map<int, int>;
using ChoiceHandler = std::function<void(const Choice&)>;
using LeaveHandler = std::function<void(std::function<void()>)>;

int RoleOf(int roleItemId) {
    const ItemConfig* item = ItemConfig::GetConfigByID(roleItemId);
    return item ? item->Arg1 : 0;
}

std::pair<int, int> FragmentsOf(int roleItemId) { return ItemManager::Instance().RoleFragments(RoleOf(roleItemId)); }

// One reward's state while its screens are up.
struct AwardFlow {
    Dic aRewardDic;
    std::vector<int> unlockRoleList;
    Dic chooseAbleDic;
    Dic leftAwardDic;
    ItemManager::AwardCallback aConfratObtaininf;
    bool isSave = true;
    // Starts equal to isSave and is the value handed to the pop-up. It turns false when the role
    // routine takes over the crediting, while isSave keeps the caller's wish.
    bool _isSave = true;
};
using Flow = std::shared_ptr<AwardFlow>;

void Finish(const Flow& flow) {
    if (flow->aConfratObtaininf) flow->aConfratObtaininf(flow->aRewardDic);
}

void ShowObtained(const Flow& flow) {
    // A reward that came down to new roles alone leaves nothing to list, so the callback runs at
    // once without the pop-up.
    if (flow->leftAwardDic.empty()) {
        Finish(flow);
        return;
    }
    const ItemManager::AwardCallback onClose = [flow](const Dic&) { Finish(flow); };
    FuncGuideServices::Show(ResPath::UI::UICONGRATOBTAINING, {flow->leftAwardDic, onClose, 1, flow->_isSave, true});
}

// Merges one chooser's result into the flow. What goes to aRewardDic is reported to the callback;
// what goes to leftAwardDic is credited and listed; a new role goes to unlockRoleList instead of
// leftAwardDic.
void OnChosen(const Flow& flow, const Choice& chosen) {
    for (const auto& [id, count] : chosen) {
        if (!ItemManager::IsRoleItemId(id)) {
            ItemManager::AddCount(flow->aRewardDic, id, count);
            ItemManager::AddCount(flow->leftAwardDic, id, count);
            continue;
        }
        const auto [fragId, perCard] = FragmentsOf(id);
        int surplus = count;
        // The card counts as a role only if the role is locked and this reward does not hold the
        // card already. Three cards of a locked role at 10 fragments each give the role and 20
        // fragments; if the role is already there they give 30.
        if (!CharacterManager::Instance().IsUnlockRole(RoleOf(id)) && !flow->aRewardDic.ContainsKey(id)) {
            flow->unlockRoleList.push_back(id);
            flow->aRewardDic.Add(id, 1);
            surplus = count - 1;
        }
        // With no fragment id the surplus cards add nothing.
        if (surplus > 0 && fragId > 0) {
            ItemManager::AddCount(flow->aRewardDic, fragId, surplus * perCard);
            ItemManager::AddCount(flow->leftAwardDic, fragId, surplus * perCard);
        }
    }
}

// Opens one chooser at a time. Each choice is merged before the next group's chooser opens, so a
// role picked in one group turns the same card from a later group into fragments.
engine::Routine ChooseRewards(Flow flow) {
    const Dic groups = flow->chooseAbleDic;
    for (const auto& [groupId, count] : groups) {
        const DropItemConfig* group = DropItemConfig::GetConfigByID(groupId);
        if (!group) continue;
        std::vector<int> ids = group->Content1;
        std::vector<int> nums;
        // Keeps nums as long as ids, with 0 where Content2 is shorter. For a group held 2 times,
        // Content1 of two ids and Content2 of {5} give {10, 0}.
        for (std::size_t p = 0; p < ids.size(); ++p)
            nums.push_back(count * (p < group->Content2.size() ? group->Content2[p] : 0));
        auto done = std::make_shared<bool>(false);
        const ChoiceHandler handler = [flow, done](const Choice& chosen) {
            // A second call from the same pop-up is ignored, so a choice is merged once.
            if (*done) return;
            *done = true;
            OnChosen(flow, chosen);
        };
        FuncGuideServices::Show(ResPath::UI::UICHOOSEITEMPOPUP, {ids, nums, group->RondomNum, handler});
        // A named awaiter: the compiler destroys a temporary one twice in this loop.
        engine::WaitUntil chosen{[done] { return *done; }};
        co_await chosen;
    }
}

engine::Routine AutoUnlockRoleOpenAward(Flow flow) {
    // Roles and items are paid before the first screen is awaited, so the payment does not hang on
    // the player closing it. The false passed to AddItem leaves out the item listeners, while the
    // counters are still fed.
    if (flow->isSave) {
        for (int roleItem : flow->unlockRoleList) CharacterManager::Instance().UnlockRole(RoleOf(roleItem), true);
        for (const auto& [id, count] : flow->leftAwardDic) ItemManager::Instance().AddItem(id, count, false);
    }
    for (int roleItem : flow->unlockRoleList) {
        auto left = std::make_shared<bool>(false);
        const LeaveHandler onLeave = [left](std::function<void()>) { *left = true; };
        FuncGuideServices::Show(ResPath::UI::UINEWROLEUNLOCK, {roleItem, onLeave});
        engine::WaitUntil leaving{[left] { return *left; }};
        // Holds the loop until this role's screen reports that it was left, so the screens follow
        // one another.
        co_await leaving;
    }
    ShowObtained(flow);
    if (flow->isSave)
        for (int roleItem : flow->unlockRoleList)
            SDKHelper::Instance().Dot(DotID::DelItem, {roleItem, 1, static_cast<int>(DotID::CharacterUnlock)});
}

void ShowRolesThenItems(const Flow& flow) {
    if (flow->unlockRoleList.empty()) {
        ShowObtained(flow);
        return;
    }
    // Must be set before the routine reaches ShowObtained: the routine credits leftAwardDic
    // itself, and a true value would ask the pop-up to save the same items again. Without new
    // roles the flag stays as the caller set it, and nothing in this chain credits the items
    // before the pop-up.
    flow->_isSave = false;
    GameDriver::Instance()->StartRoutine(AutoUnlockRoleOpenAward(flow));
}

engine::Routine RunAward(Flow flow) {
    // The choices have to be complete first, since they can add to both the role list and the
    // items shown next.
    co_await ChooseRewards(flow);
    ShowRolesThenItems(flow);
}

}  // namespace

void ItemManager::OpenAward(const ItemCountDic& reward, AwardCallback aConfratObtaininf, int multiplier, bool isSave) {
    ItemCountDic aRewardDic, chooseAbleDic, leftAwardDic;
    std::vector<int> unlockRoleList;
    SplitAward(reward, multiplier, aRewardDic, unlockRoleList, chooseAbleDic, leftAwardDic, true);
    OpenAwardSplitEnd(std::move(aRewardDic), std::move(unlockRoleList), std::move(chooseAbleDic),
                      std::move(leftAwardDic), std::move(aConfratObtaininf), isSave);
}

void ItemManager::OpenAward(int id, int count, AwardCallback aConfratObtaininf, bool isSave) {
    ItemCountDic aRewardDic, chooseAbleDic, leftAwardDic;
    std::vector<int> unlockRoleList;
    SplitAward(id, count, aRewardDic, unlockRoleList, chooseAbleDic, leftAwardDic, true);
    OpenAwardSplitEnd(std::move(aRewardDic), std::move(unlockRoleList), std::move(chooseAbleDic),
                      std::move(leftAwardDic), std::move(aConfratObtaininf), isSave);
}

void ItemManager::ClaimAward(const ItemCountDic& reward, AwardCallback aConfratObtaininf) {
    ItemCountDic aRewardDic, chooseAbleDic, leftAwardDic;
    std::vector<int> unlockRoleList;
    SplitAward(reward, 1, aRewardDic, unlockRoleList, chooseAbleDic, leftAwardDic, true);
    if (!chooseAbleDic.empty()) {
        // Nothing from the split above has been credited, so it can be dropped and OpenAward
        // splits the original reward anew.
        OpenAward(reward, std::move(aConfratObtaininf), 1, true);
        return;
    }
    // Crediting has to come before the call below, which moves both containers away. The role list
    // was fixed by the split, so the new-role screens still show although the roles are unlocked
    // by then.
    for (int roleItem : unlockRoleList) CharacterManager::Instance().UnlockRole(RoleOf(roleItem), true);
    for (const auto& [id, count] : leftAwardDic) AddItem(id, count, false);
    OpenAwardSplitEnd(std::move(aRewardDic), std::move(unlockRoleList), std::move(chooseAbleDic),
                      std::move(leftAwardDic), std::move(aConfratObtaininf), false);
}

void ItemManager::OpenAward(int id, int count, AwardCallback firstCallback, AwardCallback secondCallback,
                            AwardCallback aConfratObtaininf, AD_Placement placement, bool isSplit) {
    FuncGuideServices::Show(ResPath::UI::UIOPENAWARD, {id, count, std::move(firstCallback), std::move(secondCallback),
                                                       std::move(aConfratObtaininf), placement, isSplit, true});
}

void ItemManager::OpenAwardSplitEnd(ItemCountDic aRewardDic, std::vector<int> unlockRoleList,
                                    ItemCountDic chooseAbleDic, ItemCountDic leftAwardDic,
                                    AwardCallback aConfratObtaininf, bool isSave) {
    // The caller's isSave fills both flags; only _isSave changes later.
    auto flow = std::make_shared<AwardFlow>(AwardFlow{std::move(aRewardDic), std::move(unlockRoleList),
                                                      std::move(chooseAbleDic), std::move(leftAwardDic),
                                                      std::move(aConfratObtaininf), isSave, isSave});
    // Without choices the first screen is requested within this call, and if there is also no role
    // and no item left the callback runs before it returns. In the other cases the call returns
    // while the screens are still up.
    if (flow->chooseAbleDic.empty()) ShowRolesThenItems(flow);
    else GameDriver::Instance()->StartRoutine(RunAward(flow));
}

}  // namespace NuvoFramework::Persistent
