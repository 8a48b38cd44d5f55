#pragma once
#include <map>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"

class ElementResultSuccessReward;

/// What the victory screens share: the line-up's role models, the reward rows and their
/// flights to the top bar. Main thread only.
namespace ResultScreenParts {

constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";

/// The pop-up kind of the result screens and the battle's choices: parallel, masked,
/// normal, at full frame rate.
void SetUIType(NuvoFramework::HotFix::BaseUI& ui);
/// Shows the top bar in its result-screen state: centred, inert, coins, bricks, diamonds, wood.
void ShowHud();
/// Selects a tab of the main menu's tab bar.
void SelectTab(int tab);
/// Shows the tab bar and the hub at `hubPath` above it.
void ShowHub(const std::string& hubPath);

/// Puts the UI model of every seated role under `anchor`, idle; drops earlier ones first.
void ShowLineUp(engine::UiRect* anchor, const std::map<int, int>& lineUp);
/// Returns every model under `anchor` to its pool, or destroys it.
void ReleaseLineUp(engine::UiRect* anchor);
/// Draws `count` of `item` into a reward row named after the item; a fragment the player
/// has never held gets the "new" mark.
void FillReward(ElementResultSuccessReward* cell, int item, int count);
/// `FillReward` with the `index`-th entry of `rewards`; nothing past its end.
void FillRewardRow(ElementResultSuccessReward* cell, const ItemManager::ItemCountDic& rewards, int index);
/// Starts a flight per reward from its row; 1 + the number that started.
int FlyAll(RondixVerticalRect* list, const ItemManager::ItemCountDic& rewards);
/// The seconds until the flights have landed.
float FlightTime();

}  // namespace ResultScreenParts
