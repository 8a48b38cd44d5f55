#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/AchievementType.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// What the item and role records tell or ask of the services that stand above them:
/// the task counters, achievements and task pools, the trap tab, the sprite atlases, and
/// for drop groups the cleared main levels, the woodshed level and the ended
/// single-character activities.
/// Their owners install these at start-up; until then events go nowhere, the trap tab
/// has no red dot and no icon is found. Main thread only; cleared by the engine reset.
class PlayerDataSeam {
public:
    using TriggerFunc = std::function<void(StatiscTP, int, int, int, int)>;
    using TaskFunc = std::function<void(int, const std::vector<int>&)>;
    using SpriteFunc = std::function<engine::Sprite*(const std::string&)>;
    using LangSpriteFunc = std::function<void(engine::Image*, const std::string&)>;

    /// `LogicStatiscManager.Trigger`.
    static void SetTrigger(TriggerFunc fn);
    /// `AchievementManager.TriggerAchievementTask`.
    static void SetAchievementTask(TaskFunc fn);
    /// `TaskByPoolManager.TriggerPoolTask`.
    static void SetPoolTask(TaskFunc fn);
    /// `TrapManager.RedTrapPoint`.
    static void SetRedTrapPoint(std::function<bool()> fn);
    /// `SpriteAtlasHelper.GetSprite` by name.
    static void SetSpriteSource(SpriteFunc fn);
    /// `Formula.SetSpriteByLang`.
    static void SetLangSprite(LangSpriteFunc fn);
    /// `MainLevelManager.LevelNum`.
    static void SetMainLevelNum(std::function<int()> fn);
    /// `WoodshedManager.Level`.
    static void SetWoodshedLevel(std::function<int()> fn);
    /// `ZarnetActivityManager.HasParticipateCharActivity` by role id.
    static void SetCharActivityEnded(std::function<bool(int)> fn);

    static void Trigger(StatiscTP type, int arg1, int arg2, int arg3, int progress);
    static void TriggerAchievementTask(AchievementType type, const std::vector<int>& args);
    static void TriggerPoolTask(PoolTaskType type, const std::vector<int>& args);
    static bool RedTrapPoint();
    static engine::Sprite* GetSprite(const std::string& name);
    static void SetSpriteByLang(engine::Image* image, const std::string& name);
    /// 0 until installed.
    static int MainLevelNum();
    static int WoodshedLevel();
    /// False until installed.
    static bool HasParticipateCharActivity(int roleId);
};
