#pragma once
#include <vector>

#include "config/EnemyGroup.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

class IBattleEnemyMgr;
namespace engine {
class Transform;
}

/// The battle scene's enemy spawn areas ("@CreateEnemyArea/EnemyArea<n>") and the spawning
/// of one wave entry in them. An enemy side reads them at each install.
class EnemySpawnAreas {
public:
    /// Spawn areas; index = area number - 1.
    std::vector<engine::Rect> m_areaRects;
    int m_birdsPosNum = 0;

    /// Reads the areas under `sceneRoot`; none without a scene.
    void ReadSpawnAreas(engine::Transform* sceneRoot);
    /// A point drawn uniformly in area `_areaIndex` (from 0), both ends included, z 0.
    engine::Vector3 BirdsPos(int _areaIndex) const;
    /// One enemy of `entry` through `side`'s `CreateEnemyOne`, in its action row's area, with
    /// the entry's attack and HP, level 1 and star 0. False (logged) when its rows, its area
    /// or its template are missing.
    bool SpawnEntry(IBattleEnemyMgr& side, const config::EnemyGroupEntry& entry) const;
};
