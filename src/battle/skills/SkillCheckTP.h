#pragma once

/// The shapes of a skill's area.
enum class SkillCheckTP {
    Circle = 0,
    Sector = 1,
    Rect = 2,
};
