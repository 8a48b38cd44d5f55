#pragma once

/// The bottom tabs of the main menu, as `MainMenuBtnsSwith` carries them (a plain int).
namespace MainMenuBtsTP {
constexpr int Tower = 1;
constexpr int Level = 2;
constexpr int Role = 3;
constexpr int Recruit = 4;
constexpr int Board = 5;
}  // namespace MainMenuBtsTP
