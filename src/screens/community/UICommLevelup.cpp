/*
 * Binds the prefab's nodes, wires two lists and a confirm button once, then on show looks up which
 * area the current community level opens and fills the lists from that area's config. The cells
 * pull their data through callbacks that read curCommunityArea and UpLevelBuild, so both must be
 * set before the lists are refilled. Confirming opens the award, whose callback unlocks the area,
 * and closes the screen. The HUD is closed on show and reopened on close, so the two calls must
 * stay paired.
 */
#include "screens/community/UICommLevelup.h"

#include "config/CommunityBuildConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/community/CommunityManager.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICommLevelup::FindMember() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    engine::Transform* root = RootAniTrans();
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Flag/Image_Title");
    area.Bind(root);
    recTrans_BuildList = ExComParts::ChildRect(root, "_BuildList");
    loop_NewBuildList = ExComParts::Child<RondixVerticalRect>(root, "_BuildList/LC_500231/NewBuildList");
    loop_NewLevelupList = ExComParts::Child<RondixVerticalRect>(root, "LC_500232/NewLevelupList");
    button_Levelup = ExComParts::Child<engine::Button>(root, "Button_Levelup");
    recTrans_Vfx = ExComParts::ChildRect(root, "_Vfx");
}

void UICommLevelup::OnAwake() {
    // These callbacks are registered once and serve later showings too, so they look up the
    // current area instead of capturing it. A row outside the present list leaves its cell
    // untouched.
    CommAreaParts::MakeCells<ElementCommInfoBuildNew>(loop_NewBuildList.get(), [this](ElementCommInfoBuildNew& cell, int row) {
        if (curCommunityArea && row >= 0 && row < static_cast<int>(curCommunityArea->BuildIDList.size()))
            cell.Show(curCommunityArea->BuildIDList[row]);
    });
    CommAreaParts::MakeCells<ElementCommLevelupRank>(loop_NewLevelupList.get(), [this](ElementCommLevelupRank& cell, int row) {
        if (!curCommunityArea || row < 0 || row >= static_cast<int>(UpLevelBuild.size())) return;
        const int id = UpLevelBuild[row];
        // The gain is the area's cap less the building's present level: a cap of 10 with the
        // building at 7 shows 3. An id without a cap counts as cap 0.
        const int* cap = curCommunityArea->BuildMaxLevel.TryGet(id);
        cell.Show(id, (cap ? *cap : 0) - CommunityManager::Instance().BuildLevel(id));
    });
    if (button_Levelup) button_Levelup->onClick().AddListener(this, &UICommLevelup::OnClickUp);
}

void UICommLevelup::OnShow(const ShowArgs&) {
    UIManager::Instance().Close(UIHud::Path);
    CommunityManager& community = CommunityManager::Instance();
    unlockAreaID = community.CheckAreaUnlock(community.CommunityLevel());
    // -1: this level opens no area.
    curCommunityArea = unlockAreaID != -1 ? CommunityAreaConfig::GetConfigByID(unlockAreaID) : nullptr;
    const int newBuildings = curCommunityArea ? static_cast<int>(curCommunityArea->BuildIDList.size()) : 0;
    ExComParts::Show(recTrans_BuildList, newBuildings > 0);
    CommAreaParts::Refill(loop_NewBuildList.get(), newBuildings);
    // Emptied even when no area opens, so rows of an earlier showing cannot linger; the refill
    // below then gets a count of 0.
    UpLevelBuild.clear();
    if (curCommunityArea)
        for (const auto& [id, cap] : curCommunityArea->BuildMaxLevel)
            if (id != CommunityBuildConfig::TempleFair) UpLevelBuild.push_back(id);
    CommAreaParts::Refill(loop_NewLevelupList.get(), static_cast<int>(UpLevelBuild.size()));
    // Switching the node off and on replays effects that start on activation, even if the last
    // showing left it active.
    if (recTrans_Vfx) {
        recTrans_Vfx->gameObject()->SetActive(false);
        recTrans_Vfx->gameObject()->SetActive(true);
    }
    area.ShowAward(curCommunityArea);
    confirmed = false;
    IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UICommLevelup::OnClose() { UIHud::OpenScreen(UIHud::Path); }

void UICommLevelup::OnClickUp() {
    // Credited here, saved at once, with the unlock at the end of its pop-up: credited on
    // show, a restart before the confirmation would pay the award again.
    if (confirmed) return;
    confirmed = true;
    // Copied so that the unlock callback holds the id alone and does not depend on this screen,
    // which is closed below.
    const int areaId = unlockAreaID;
    if (curCommunityArea) {
        ItemManager::Instance().OpenAward(
            curCommunityArea->AwardID, curCommunityArea->AwardNum,
            [areaId](const ItemManager::ItemCountDic&) { CommunityManager::Instance().UnlockArea(areaId); }, true);
        SDKHelper::Instance().Dot(DotID::GetItem, {curCommunityArea->AwardID, curCommunityArea->AwardNum,
                                                   static_cast<int>(DotID::CommunityLevelUp)});
    }
    UIManager::Instance().Close(Path);
}
