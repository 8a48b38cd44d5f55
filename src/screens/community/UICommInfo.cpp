/*
 * Shows how far the community has come and what its next level opens. OnAwake gives both lists a
 * callback that fills a cell from its row number, and OnShow chooses the two area rows those
 * callbacks read before it refills the lists. The level list is measured a little later by
 * FitLevelList, whose pending call is kept in fitCall_ so that a new show or a close can cancel
 * it.
 */
#include "screens/community/UICommInfo.h"

#include <iterator>

#include "data/community/CommunityManager.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICommInfo::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    exCom_CommunityInfoBtn = ExComParts::Wrap<ExComCommunityInfoBtn>(root, "BG/BannerBG/ExCom_CommunityInfoBtn");
    text_RankNum = ExComParts::Child<engine::Text>(root, "BG/BannerBG/LC_500226/Text_RankNum");
    text_RanTitle = ExComParts::Child<engine::Text>(root, "BG/BannerBG/Text_RanTitle");
    engine::UiRect* content = ExComParts::ChildRect(root, "BG/Scroll View/Viewport/Content");
    area.Bind(content);
    recTrans_Buildings = ExComParts::ChildRect(content, "_Buildings");
    loop_NewBuildList = ExComParts::Child<RondixVerticalRect>(content, "_Buildings/NewBuildList");
    recTrans_Upgrades = ExComParts::ChildRect(content, "_Upgrades");
    loop_NewLevelupList = ExComParts::Child<RondixVerticalRect>(content, "_Upgrades/NewLevelupList");
}

void UICommInfo::OnAwake() {
    // The area is read when a cell is filled, not when the callback is made, so one callback
    // serves every show. Rows outside the current area's list are ignored.
    CommAreaParts::MakeCells<ElementCommInfoBuild>(loop_NewBuildList.get(), [this](ElementCommInfoBuild& cell, int row) {
        if (nextCommunityArea && row >= 0 && row < static_cast<int>(nextCommunityArea->BuildIDList.size()))
            cell.Show(nextCommunityArea->BuildIDList[row]);
    });
    CommAreaParts::MakeCells<ElementCommInfoLevelup>(loop_NewLevelupList.get(), [this](ElementCommInfoLevelup& cell, int row) {
        if (!lastCommunityArea || row < 0 || row >= static_cast<int>(lastCommunityArea->BuildMaxLevel.size())) return;
        // Rows follow the map's own order; the iterator is stepped to the row because the map is
        // not indexed by position.
        const auto& [id, cap] = *std::next(lastCommunityArea->BuildMaxLevel.begin(), row);
        cell.onGo = [] { UIManager::Instance().Close(Path, false, false); };
        cell.Show(id, cap);
    });
    if (button_Return) button_Return->onClick().AddListener([] { UIManager::Instance().Close(Path); });
}

void UICommInfo::OnShow(const ShowArgs&) {
    CommunityManager& community = CommunityManager::Instance();
    lastCommunityArea = community.LastUnlockAreaConfig();
    if (exCom_CommunityInfoBtn) exCom_CommunityInfoBtn->SetExCom();
    const int level = community.CommunityLevel();
    if (text_RankNum) text_RankNum->SetText(Formula::FormatLanguage(RankText, level));
    if (text_RanTitle && lastCommunityArea) text_RanTitle->SetText(Formula::GetLanguage(lastCommunityArea->Name));
    // No area opens at the next level (the last is unlocked, or the next needs more): nothing to preview.
    const int nextArea = community.CheckAreaUnlock(level + 1);
    // A negative id stands for no area, so the lookup is skipped and the buildings section is
    // hidden with 0 rows.
    nextCommunityArea = nextArea >= 0 ? CommunityAreaConfig::GetConfigByID(nextArea) : nullptr;
    const int newBuildings = nextCommunityArea ? static_cast<int>(nextCommunityArea->BuildIDList.size()) : 0;
    ExComParts::Show(recTrans_Buildings, newBuildings > 0);
    CommAreaParts::Refill(loop_NewBuildList.get(), newBuildings);
    CommAreaParts::Refill(loop_NewLevelupList.get(),
                          lastCommunityArea ? static_cast<int>(lastCommunityArea->BuildMaxLevel.size()) : 0);
    // Cancels a call still pending from an earlier show, so at most one measurement is waiting.
    TimeTools::StopDelayPlayFunc(fitCall_);
    fitCall_ = TimeTools::DelayPlayFunction(1, [this] { FitLevelList(); });
    area.ShowAward(nextCommunityArea);
}

void UICommInfo::OnClose() {
    // Keeps the measurement from running on a closed screen.
    TimeTools::StopDelayPlayFunc(fitCall_);
    fitCall_ = 0;
}

void UICommInfo::FitLevelList() {
    // The call has fired, so its id must not be cancelled later.
    fitCall_ = 0;
    RondixVerticalRect* list = loop_NewLevelupList.get();
    if (!list || !list->m_Content) return;
    engine::UiRect* view = ExComParts::ChildRect(recTrans_Upgrades.get(), "NewLevelupList");
    // Content 300 high in a view of 240 overflows; equal heights do not. A missing view counts as
    // no overflow, which turns dragging and the background off.
    const bool overflows = view && list->m_Content->rect().height > view->rect().height;
    if (auto* background = list->gameObject()->GetComponent<engine::Image>()) background->SetEnabled(overflows);
    list->SetIsDragable(overflows);
}
