/*
 * Holds one character's buffs and decides what a new request does to them. A request first passes
 * the order rules, then the key rules, and then becomes an action that starts at once or waits in
 * a second list. Waiting actions sit in both lists, so lookups and removal by id reach them too.
 * Ending the current ordered buff starts the next waiting one, except where the current pointer is
 * cleared beforehand or everything is removed. Ending a buff can call back into this container, so
 * the order of steps matters throughout.
 */
#include "battle/buffs/BuffRootContr.h"

#include <algorithm>

#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffContrManager.h"
#include "data/account/BuffManager.h"

namespace {

using BuffList = std::vector<std::shared_ptr<BuffActionContr>>;

bool Take(BuffList& list, const std::shared_ptr<BuffActionContr>& action) {
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// A current action can already be destroyed while the pointer is still set; it then counts as not
// running.
bool Live(const std::shared_ptr<BuffActionContr>& action) { return action && !action->IsDestroy(); }

}  // namespace

BuffRootContr::BuffRootContr() { buffActionOrderList.reserve(5); }

void BuffRootContr::Inite(engine::Transform* aHangTrans, engine::Transform* aParent) {
    if (!aHangTrans) return;
    contrManager = BuffContrManager::Instance();
    hangTrans = aHangTrans;
    parentTrans = aParent;
    isInite = true;
}

BuffActionContr* BuffRootContr::AddBuffAction(int aBuffID, int aLevel, engine::Transform* aFrom, int aFromID) {
    if (!isInite) return nullptr;
    std::shared_ptr<BuffData> copy = BuffManager::Instance().CopyBattleBuffData(aBuffID, aLevel, aFromID);
    if (!copy) return nullptr;
    // An ordered buff runs at once when none runs, or covers a lower current one; both
    // skip the key rules.
    if (copy->Order >= 1) {
        // CreateAction still tests the queue here, so with no live current buff the new one waits
        // if others are already waiting.
        if (!Live(curOrderAction)) return CreateAction(copy, aFrom).get();
        // With a current Order of 2, a CoverAdd request of Order 3 replaces it. One of Order 2, or
        // of Order 3 without CoverAdd, goes on to the key rules and may then be queued.
        if (curOrderAction->BuffEditorData && curOrderAction->BuffEditorData->Order < copy->Order &&
            copy->OrderEqualTP == BuffAddOrderEqualTP::CoverAdd) {
            // Cleared first, so that the covered buff's removal promotes no waiting one.
            RecoveryBuffAction(std::exchange(curOrderAction, nullptr));
            // The queue test is off, so the covering buff starts ahead of those already waiting.
            return CreateAction(copy, aFrom, false).get();
        }
    }
    // A non-zero state is the key, so different ids on state 3 match; on state 0 the ids are
    // compared.
    const bool byState = copy->State != 0;
    const auto matches = [&](const std::shared_ptr<BuffActionContr>& b) {
        return byState ? static_cast<int>(b->State) == copy->State : b->BuffID == copy->BuffID;
    };
    auto found = std::find_if(BuffActionList.begin(), BuffActionList.end(), matches);
    if (found != BuffActionList.end()) {
        std::shared_ptr<BuffActionContr> first = *found;
        switch (copy->IDEqualTP) {
            case BuffAddIDEqualTP::LifeTimeAdd:
                // A refused extension falls through and adds a separate buff.
                if (first->AddLifeTime(copy->LifeTime)) {
                    first->ChangeData(copy);
                    return first.get();
                }
                break;
            case BuffAddIDEqualTP::Cancel: return nullptr;
            case BuffAddIDEqualTP::CoverAdd: RecoveryBuffAction(first); break;
            case BuffAddIDEqualTP::AloneAdd: break;
        }
    }
    return CreateAction(copy, aFrom).get();
}

std::shared_ptr<BuffActionContr> BuffRootContr::CreateAction(std::shared_ptr<BuffData> data, engine::Transform* aFrom,
                                                             bool queueTest) {
    std::shared_ptr<BuffActionContr> action = GetActionControl();
    BuffActionList.push_back(action);
    // Read before the data is moved into the action.
    const int order = data->Order;
    action->Inite(Manager(), std::move(data), this, aFrom, hangTrans.get());
    if (order != 0) {
        if (queueTest && (Live(curOrderAction) || !buffActionOrderList.empty())) {
            InsertOderBuffAction(action);
            return action;
        }
        // Set before the start, so a buff that ends while starting is still recognised as the
        // current one and the next can be promoted.
        curOrderAction = action;
    }
    action->StartActionBuff();
    return action;
}

// Searches from the back for the last waiting buff whose Order is not higher and inserts after it,
// so equal orders keep their arrival order. With 1 and 5 waiting, a 3 goes between them; a 0 or
// lower goes to the front.
void BuffRootContr::InsertOderBuffAction(const std::shared_ptr<BuffActionContr>& action) {
    const int order = action->BuffEditorData->Order;
    for (auto i = buffActionOrderList.size(); i-- > 0;) {
        const auto& waiting = buffActionOrderList[i]->BuffEditorData;
        if (waiting && waiting->Order <= order) {
            buffActionOrderList.insert(buffActionOrderList.begin() + static_cast<std::ptrdiff_t>(i) + 1, action);
            return;
        }
    }
    buffActionOrderList.insert(buffActionOrderList.begin(), action);
}

void BuffRootContr::ChangerCurOrderAction() {
    if (buffActionOrderList.empty()) return;
    curOrderAction = buffActionOrderList.front();
    // Removed from the queue before it starts, so a start that ends the buff promotes the
    // following one.
    buffActionOrderList.erase(buffActionOrderList.begin());
    curOrderAction->StartActionBuff();
}

// Taken by value, which keeps the action alive after both lists drop it. It leaves the lists
// before its End elements run, so lookups made from them no longer find it.
void BuffRootContr::RecoveryBuffAction(std::shared_ptr<BuffActionContr> action) {
    if (!action) return;
    Take(BuffActionList, action);
    Take(buffActionOrderList, action);
    action->RecoveryDestroy();
    RecoveryPoolActionControl(action);
    if (action == curOrderAction) {
        curOrderAction = nullptr;
        ChangerCurOrderAction();
    }
}

bool BuffRootContr::RemoveBuffAction(int aBuffID, bool isDoEnd) {
    (void)isDoEnd;
    bool removed = false;
    for (std::size_t i = 0; i < BuffActionList.size();) {
        const std::shared_ptr<BuffActionContr> action = BuffActionList[i];
        if (action->BuffEditorData && action->BuffEditorData->BuffID == aBuffID) {
            // The index stays, because the next buff has moved into this slot.
            RecoveryBuffAction(action);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

void BuffRootContr::RemoveBuffAction(BuffActionContr* actionContr) { RecoveryBuffAction(Held(actionContr)); }

BuffActionContr* BuffRootContr::GetBuff(int aBuffID) const {
    for (const auto& action : BuffActionList)
        if (action->BuffEditorData && action->BuffEditorData->BuffID == aBuffID) return action.get();
    return nullptr;
}

// Bypasses RecoveryBuffAction, which would promote a waiting buff whenever the current one ended.
// The lists are cleared only after the loop.
void BuffRootContr::RemoveAllBuffAction() {
    for (std::size_t i = 0; i < BuffActionList.size();) {
        const std::size_t before = BuffActionList.size();
        const std::shared_ptr<BuffActionContr> action = BuffActionList[i];
        action->RecoveryDestroy();
        RecoveryPoolActionControl(action);
        // If ending this buff removed others, the list has shrunk and another buff may now occupy
        // this slot, so it is looked at again.
        if (BuffActionList.size() >= before) ++i;
    }
    BuffActionList.clear();
    buffActionOrderList.clear();
    curOrderAction = nullptr;
}

void BuffRootContr::RecoveryDestroy() {
    if (!isInite) return;
    // Cleared first, so End elements that try to add a buff during the clean-up get null.
    isInite = false;
    RemoveAllBuffAction();
}

BuffContrManager* BuffRootContr::Manager() {
    // A manager destroyed since the initialisation is made again.
    if (!contrManager) contrManager = BuffContrManager::Instance();
    return contrManager.get();
}

std::shared_ptr<BuffActionContr> BuffRootContr::GetActionControl() { return Manager()->GetBuffActionContr(); }

void BuffRootContr::RecoveryPoolActionControl(const std::shared_ptr<BuffActionContr>& action) {
    // Uses the stored reference and not Manager(), so returning a buff does not create a new
    // manager. Without one, the action is freed with its last reference.
    if (BuffContrManager* manager = contrManager.get()) manager->RecoveryPool(action);
}

// Finds the owning pointer for a raw one by comparing addresses only. A null or foreign pointer
// gives null, which RecoveryBuffAction ignores.
std::shared_ptr<BuffActionContr> BuffRootContr::Held(const BuffActionContr* action) const {
    if (!action) return nullptr;
    auto it = std::find_if(BuffActionList.begin(), BuffActionList.end(),
                           [&](const auto& held) { return held.get() == action; });
    return it == BuffActionList.end() ? nullptr : *it;
}
