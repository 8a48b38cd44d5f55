// The daily draw of point types on a new expedition map.
#include <algorithm>

#include "config/ExpeditionMapConfig.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace NuvoFramework::Persistent {

namespace {

using Keys = std::vector<std::string>;
using Type = ExpeditionMapPointType;

bool IsPending(const ExpeditionMapPoint& point) {
    return point.Type == Type::Pending;
}

/// Calls `visit` with the rows each segment between single-point rows steps on, starting
/// at a drawn position of the step list; every segment draws its own start.
template <class Visit>
void WalkSegments(const std::vector<int>& gates, const std::vector<int>& steps, Visit visit) {
    const int count = static_cast<int>(steps.size());
    for (std::size_t g = 0; g + 1 < gates.size(); ++g) {
        int k = RandomHelper::RandomNumber(0, count);
        for (int r = gates[g];;) {
            r += steps[k];
            if (r >= gates[g + 1]) break;
            visit(r);
            k = (k + 1) % count;
        }
    }
}

/// From each visited row down to row 1, the first row with a pending point not yet
/// chosen gives one, drawn at random.
Keys ChooseOnePerVisit(const ExpeditionMap& map, const std::vector<int>& gates, const std::vector<int>& steps) {
    Keys chosen;
    WalkSegments(gates, steps, [&](int visited) {
        for (int r = visited; r >= 1; --r) {
            std::vector<std::string> candidates;
            for (const ExpeditionMap::Point& point : map.PointList()[r]) {
                const std::string key = point->Key();
                if (IsPending(*point) && std::find(chosen.begin(), chosen.end(), key) == chosen.end())
                    candidates.push_back(key);
            }
            if (candidates.empty()) continue;
            chosen.push_back(candidates[RandomHelper::RandomNumber(0, static_cast<int>(candidates.size()))]);
            return;
        }
    });
    return chosen;
}

}  // namespace

void ExpeditionInstanceManager::RefreshMapPointType() {
    ExpeditionInstanceLocalData& data = Data();
    data.refreshedPointTypeDic.clear();
    ExpeditionMap& map = *Map_;
    const ExpeditionMapConfig& config = *map.Config();
    const std::vector<int>& steps = config.RandomRange;
    // A step below 1 would walk on the spot forever; such a map keeps only post stations.
    const bool walkable = !steps.empty() && std::all_of(steps.begin(), steps.end(), [](int s) { return s >= 1; });
    if (!walkable)
        Log::Error("策划配置错误 远征副本地图" + std::to_string(config.ID) + "的RandomRange须为正整数", LogColor::red);

    std::vector<int> gates;
    for (std::size_t r = 0; r < config.MapSeq.size(); ++r)
        if (config.MapSeq[r] == 1) gates.push_back(static_cast<int>(r));

    auto write = [&](const Keys& keys, Type type) {
        for (const std::string& key : keys) {
            data.refreshedPointTypeDic.Set(key, type);
            int row = -1, colum = -1;
            ExpeditionMapPoint::SplitKey(key, row, colum);
            if (ExpeditionMapPoint* point = map.GetPoint(row, colum)) point->Type = type;
        }
    };
    if (walkable) {
        Keys battles;
        WalkSegments(gates, steps, [&](int r) {
            const auto& row = map.PointList()[r];
            if (!std::all_of(row.begin(), row.end(), [](const auto& p) { return IsPending(*p); })) return;
            for (const auto& point : row) battles.push_back(point->Key());
        });
        write(battles, Type::NorBattle);
        write(ChooseOnePerVisit(map, gates, steps), Type::Spring);
        write(ChooseOnePerVisit(map, gates, steps), Type::NorBattle);
    }
    map.SetMapPointType(Type::PostStation);
    data.SaveFlag();
}

}  // namespace NuvoFramework::Persistent
