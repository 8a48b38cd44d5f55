/*
 * Runs tutorial guides one after another and remembers which are finished. `CheckGuide` picks
 * where a group should start, `StartGuide` hands the guide to a panel, a dialogue or a
 * `GuideStep`, and `EndGuide` starts the next one, found by `AutoNextID` or by asking the group
 * again. One end callback travels along the chain and is called when nothing follows. `UpVersion`
 * saves the guides that lie before the features still locked.
 */
#include "data/account/GuideManager.h"

#include <algorithm>

#include "config/GuideConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideStep.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

GuideLocalData& GuideManager::Data() {
    if (!_localData) _localData = std::make_shared<GuideLocalData>();
    return *_localData;
}

void GuideManager::CallCheckEnd() {
    // The callback is moved out and the slot cleared before the call, so it runs once and may
    // itself start a guide with a new callback.
    if (auto end = std::move(checkGuideEndCallBack)) {
        checkGuideEndCallBack = nullptr;
        end();
    }
}

bool GuideManager::Holds(int id) const {
    const GuideLocalData* data = LocalData();
    return data && std::find(data->SaveTutorialID.begin(), data->SaveTutorialID.end(), id) != data->SaveTutorialID.end();
}

void GuideManager::Install() {
    TutorialData.clear();
    for (const GuideConfig* row : GuideConfig::ConfigList()) TutorialData[row->TutorialTP].push_back(row->ID);
}

void GuideManager::Uninstall() {
    TutorialData.clear();
    CurrentCustomGuideStep.reset();
    IsInGuide = false;
}

bool GuideManager::IsSaveGuide(int guideId) const {
    if (Holds(guideId)) return true;
    GuideConfig* const* row = GuideConfig::ConfigDic().TryGet(guideId);
    // A guide also counts as saved when the id in its `SaveID` is held.
    return row && *row && Holds((*row)->SaveID);
}

void GuideManager::SaveGuide(int guideId) {
    // Keeps the list free of duplicates and the message to one per saved guide.
    if (Holds(guideId)) return;
    Data().SaveTutorialID.push_back(guideId);
    Data().SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::SaveGuide);
}

int GuideManager::CheckNextGuide(int guideId) const {
    const GuideConfig* row = GuideConfig::GetConfigByID(guideId);
    return row && row->AutoNextID >= 1 ? row->AutoNextID : -1;
}

int GuideManager::CheckGuide(int group, bool isNextCheck) {
    auto it = TutorialData.find(group);
    if (it == TutorialData.end()) return -1;
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    // A copy, because `SaveGuide` below broadcasts and a handler could change `TutorialData`
    // during the loop.
    const std::vector<int> ids = it->second;
    for (int g : ids) {
        const GuideConfig* row = GuideConfig::GetConfigByID(g);
        if (!row) continue;
        if (row->IsSave != 0) {
            if (row->UnlockID > 0 && !IsSaveGuide(g)) {
                // A feature still locked stops the whole group here; later rows are not tried.
                if (!funcs.IsFuncOpen(row->UnlockID)) return -1;
                // Such a row is saved without being played once its feature is open, and the loop
                // goes on to the next.
                if (row->EndTP == 3) SaveGuide(g);
            }
            if (!Holds(g)) return row->StarID;
        } else if (!isNextCheck && row->UnlockID > 0 && !IsSaveGuide(g) && !funcs.IsFuncOpen(row->UnlockID)) {
            return row->StarID;
        }
    }
    CallCheckEnd();
    return -1;
}

void GuideManager::StartGuide(int guideId, std::function<void()> endAction) {
    if (IsInGuide) return;
    IsInGuide = true;
    // Creating a step may end it and start another guide before `Create` returns; this number
    // tells below whether this start is still the latest.
    const unsigned start = ++startCount_;
    Log::Debug("GuideStartID:" + std::to_string(guideId), LogColor::green);
    checkGuideEndCallBack = std::move(endAction);
    const GuideConfig* row = GuideConfig::GetConfigByID(guideId);
    const int type = row ? row->Type : -1;
    if (type == 0 && FuncGuideServices::GuideShowPanel()) {
        FuncGuideServices::GuideShowPanel()(guideId);
    } else if (type == 1 && FuncGuideServices::DialogueStartShow()) {
        FuncGuideServices::DialogueStartShow()(guideId);
    } else if (type == 3) {
        std::shared_ptr<GuideStep> step = GuideStep::Create(row->ClassName, guideId);
        if (!step) {
            Log::Warning("GuideStep class missing: " + row->ClassName, LogColor::yellow);
            EndGuide(guideId);
        } else if (IsInGuide && start == startCount_) {
            // A step that ended while it started (its target was not found) is not kept:
            // it would stand in for the step its end chained to.
            CurrentCustomGuideStep = std::move(step);
        }
    } else {
        // An unknown type, a missing row or an empty slot ends the guide at once, so the chain
        // goes on and the end callback is not left waiting.
        EndGuide(guideId);
    }
}

void GuideManager::EndGuide(int guideId) {
    SDKHelper::Instance().Dot(DotID::TutorialStep, {guideId});
    // Must be cleared before chaining, or `StartGuide` would return at once.
    IsInGuide = false;
    const GuideConfig* row = GuideConfig::GetConfigByID(guideId);
    // Saved before `CheckGuide` runs, so the group check does not offer the guide just finished.
    if (row && row->IsSave == 1) SaveGuide(guideId);
    CurrentCustomGuideStep.reset();
    if (!row) {
        // No row: no chain to follow, but the caller must not wait for ever.
        CallCheckEnd();
        return;
    }
    int next = guideId == 1525 ? (IsSaveGuide(1532) ? 1401 : 1530) : CheckNextGuide(guideId);
    if (next < 1) {
        if (row->TutorialTP != 2) next = CheckGuide(row->TutorialTP, true);
        else next = -1;
        if (next == -1) {
            CallCheckEnd();
            return;
        }
    }
    const GuideConfig* nextRow = GuideConfig::GetConfigByID(next);
    if (nextRow && nextRow->Delay > 0) {
        FuncGuideServices::Show(ClickMaskPath);
        // The end callback is not captured: it stays in the member and is moved on when the timer
        // fires.
        TimeTools::DelayPlayFunction(nextRow->Delay, [this, next] {
            FuncGuideServices::Close(ClickMaskPath);
            StartGuide(next, std::move(checkGuideEndCallBack));
        });
    } else {
        StartGuide(next, std::move(checkGuideEndCallBack));
    }
}

void GuideManager::UpVersion() {
    const std::vector<GuideConfig*>& list = GuideConfig::ConfigList();
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    std::size_t start = 0;
    // Finds the last row whose feature is open or can be opened; `start` becomes the row after it.
    for (std::size_t i = list.size(); i-- > 0;) {
        const GuideConfig* row = list[i];
        if (row->UnlockID > 0 && (funcs.IsFuncOpen(row->UnlockID) || funcs.IsCanUlock(row->UnlockID))) {
            start = i + 1;
            break;
        }
    }
    int boundary = -1;
    std::size_t boundaryIndex = list.size();
    if (start < list.size()) {
        boundaryIndex = list.size() - 1;
        for (std::size_t i = start; i < list.size(); ++i) {
            if (list[i]->UnlockID > 0) {
                boundaryIndex = i;
                break;
            }
        }
        boundary = list[boundaryIndex]->ID;
    }
    Log::Debug("GuidEndID:" + std::to_string(boundary), LogColor::green);
    // Rows before the boundary are saved, the boundary itself is not. With `UnlockID` values 0, 5,
    // 0, 7, 0 and only 5 open or ready to open, `start` is 2 and the boundary is index 3, so rows
    // 0 to 2 are saved where `IsSave` is 1. If the last row's feature is open, the boundary is the
    // end of the list.
    for (std::size_t i = 0; i < boundaryIndex; ++i)
        if (list[i]->IsSave == 1) SaveGuide(list[i]->ID);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::GuideManager);
