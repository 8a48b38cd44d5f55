#pragma once
#include "ui/HotFix/BaseUI.h"
#include "ui/MainMenuBtsTP.h"

/// What both character-fragment result screens do on the way back. Main thread only.
namespace CharFragResultParts {

constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
constexpr const char* HubPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain";
/// Both screens' pop-up kind: parallel, masked, normal, at full frame rate.
void SetUIType(NuvoFramework::HotFix::BaseUI& ui);

/// Shows the top bar in its result-screen state: centred, inert, coins, bricks, diamonds, wood.
void ShowHud();
/// Selects a tab of the main menu's tab bar.
void SelectTab(int tab);
/// Shows the tab bar and the hub above it.
void ShowHub();

}  // namespace CharFragResultParts
