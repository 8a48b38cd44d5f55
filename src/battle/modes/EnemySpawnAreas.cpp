/*
 * Places a wave's enemies in the areas marked in the scene. ReadSpawnAreas measures the area boxes
 * into m_areaRects and must run before SpawnEntry, which checks an entry's rows, HP and area
 * number, draws a point with BirdsPos and lets the enemy side create the enemy. With no areas
 * read, every entry is turned down.
 */
#include "battle/modes/EnemySpawnAreas.h"

#include <string>

#include "battle/characters/CharacterActionControl.h"
#include "battle/sides/IBattleEnemyMgr.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace {

CharacterTP KindOfSoldierType(int type) {
    if (type == 0) return CharacterTP::Boss;
    if (type == 2) return CharacterTP::EnemyCall;
    // Every type but 0 and 2 ends here, so an unknown number still gives an ordinary enemy.
    return CharacterTP::NorEnemy;
}

}  // namespace

void EnemySpawnAreas::ReadSpawnAreas(engine::Transform* sceneRoot) {
    m_areaRects.clear();
    engine::Transform* areas = sceneRoot ? sceneRoot->Find("@CreateEnemyArea") : nullptr;
    m_birdsPosNum = areas ? areas->childCount() : 0;
    // The list is sized up front so that an area without a box keeps its slot: if EnemyArea2 of 3
    // lacks one, EnemyArea3 still sits at index 2.
    m_areaRects.resize(static_cast<std::size_t>(m_birdsPosNum));
    for (int i = 1; i <= m_birdsPosNum; ++i) {
        engine::Transform* area = areas->Find("EnemyArea" + std::to_string(i));
        auto* box = area ? area->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
        if (!box) {
            Log::Error("策划配置错误 出怪区域缺少碰撞框: EnemyArea" + std::to_string(i), LogColor::green);
            continue;
        }
        // The areas only mark places: in battle their colliders stay off.
        box->SetEnabled(true);
        m_areaRects[static_cast<std::size_t>(i - 1)] = box->WorldRect();
        box->SetEnabled(false);
    }
}

engine::Vector3 EnemySpawnAreas::BirdsPos(int _areaIndex) const {
    // An index outside the list gives a default vector and logs nothing.
    if (_areaIndex < 0 || _areaIndex >= static_cast<int>(m_areaRects.size())) return {};
    const engine::Rect& area = m_areaRects[static_cast<std::size_t>(_areaIndex)];
    return {engine::Random::Range(area.xMin(), area.xMax()), engine::Random::Range(area.yMin(), area.yMax()), 0};
}

bool EnemySpawnAreas::SpawnEntry(IBattleEnemyMgr& side, const config::EnemyGroupEntry& entry) const {
    const SoldierConfig* soldier = Formula::GetConfig(Configs::SoldierConfigDict(), entry.id);
    const CharacterActionConfig* action =
        soldier ? Formula::GetConfig(Configs::CharacterActionConfigDict(), soldier->Action) : nullptr;
    if (!action) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "缺少配置，跳过", LogColor::green);
        return false;
    }
    if (entry.hp < 1) {
        // Nothing could bring it down, and the stage would wait for it for good.
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "的血量" + std::to_string(entry.hp) + "小于1，跳过",
                   LogColor::green);
        return false;
    }
    // Area numbers count from 1 while BirdsPos counts from 0: with 3 areas, 1 to 3 pass and become
    // 0 to 2, and 0 or 4 is refused. The checks come before CreateEnemyOne, so an entry refused by
    // them has created nothing.
    if (action->BridsPos < 1 || action->BridsPos > m_birdsPosNum) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "的出怪区域" + std::to_string(action->BridsPos) +
                       "不存在，共" + std::to_string(m_birdsPosNum) + "个区域，跳过",
                   LogColor::green);
        return false;
    }
    if (!side.CreateEnemyOne(entry.id, KindOfSoldierType(soldier->Type), BirdsPos(action->BridsPos - 1), entry.attack,
                             entry.hp, 1, 0)) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "无法创建，跳过", LogColor::green);
        return false;
    }
    return true;
}
