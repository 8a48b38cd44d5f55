#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

/// What the game state shows of the player's progress, as the starting progress of
/// tasks, achievements and pool tasks reads it: a copy taken from the feature managers.
struct TaskGameState {
    /// One owned role.
    struct Role {
        int roleId = 0;
        int level = 0;
        int star = 0;
        int quality = 0;
        int evolutionLevel = 0;
        bool hasEvolution = false;
        std::int64_t power = 0;
        bool hasEquipment = false;
        int equipmentId = 0;
        int equipmentType = 0;
        int equipmentLevel = 0;
    };

    int mainClears = 0;
    /// The next main stage to play.
    int curStage = 0;
    int curChapter = 0;
    /// Roles on battle sites and placed traps.
    std::int64_t totalPower = 0;
    /// The last unlocked miner stage, -1 while the first is locked.
    int minerStage = -1;
    /// The id of the first of today's debuff levels not completed; none when all are.
    std::optional<int> firstUncompletedDebuff;
    /// The won expedition battle points, latest first.
    std::vector<int> completedExpedition;
    int houseLevel = 0;
    /// Building id to level.
    std::map<int, int> buildingLevels;
    /// Trap id to attribute level, one entry per owned trap.
    std::map<int, int> trapLevels;
    /// Trap id to power.
    std::map<int, std::int64_t> trapPower;
    /// The owned roles in id order.
    std::vector<Role> roles;

    /// The state as the managers' records hold it now.
    static TaskGameState Read();
};
