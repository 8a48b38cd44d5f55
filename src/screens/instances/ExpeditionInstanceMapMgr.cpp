/*
 * Builds the expedition map's points and lines from the manager's data, moves the marker between
 * points and starts their battles. Install loads the scene, and RefreshMap then fills
 * MapPointsDic, which owns the point controllers; curMapPoint is a plain pointer into it.
 * GoToNextPoint either completes a point on arrival or leads through EnterBattle, SetOffToBattle
 * and StartBattle to SetBattleResult. Delayed steps carry a point's key instead of a pointer,
 * because a rebuild frees the controllers. m_onTheWay blocks further moves until the current one
 * has ended.
 */
#include "screens/instances/ExpeditionInstanceMapMgr.h"

#include <vector>

#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/BattleTP.h"
#include "battle/SGameManager.h"
#include "config/AchievementType.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneManager.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "ui/core/SceneRoot.h"
#include "ui/core/UIManager.h"

namespace {

using Status = ExpeditionMapPointStatus;

ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }

engine::Transform* Child(engine::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

/// A screen that cannot be built costs its own opening, not the map's step.
void Show(const std::string& path, const UIManager::ShowArgs& args = {}) {
    UIManager::Instance().ShowOrLog(path, "ExpeditionInstanceMapMgr", args);
}

// Empties the reference as well, so a slot that is already empty or cleared can be passed again.
void DestroyRef(engine::Ref<engine::SceneObject>& obj) {
    if (engine::SceneObject* o = obj.get()) engine::Destroy(o);
    obj = nullptr;
}

/// The level's stamina cost; 0 without a level row.
int CostOf(const ExpeditionInstanceLevelData* level) {
    const ExpeditionInstanceLevelConfig* row = level ? level->Config() : nullptr;
    return row ? row->PhysicalSub : 0;
}

std::vector<int> TiredFor(int row) { return Expedition().GetBattlePhysicalNotEnouchRoleList(row); }
std::vector<int> NeedDoctor() { return Expedition().DoctorPhysicalNotEnouchRoleList(); }
void PayStamina(int num) { Expedition().AddRolePhysical(num); }

}  // namespace

void ExpeditionInstanceMapMgr::Install() {
    // With a scene already held, the old one is taken down first, so neither it nor its refresh
    // handler is left beside the new one.
    if (ExpeditionRoot) UnInstall();
    engine::SceneObject* root = SceneRoot::Load(ScenePath);
    if (!root) {
        // A missing scene is only logged; the references stay empty, and showing or refreshing the
        // map then returns early.
        Log::Error(std::string("ExpeditionInstanceMapMgr: no expedition scene at ") + ScenePath, LogColor::red);
    } else {
        engine::Transform* t = root->transform();
        ExpeditionRoot = root;
        MapPointsRoot = Child(t, "Map/PointsRoot/Points");
        CurPro = Child(t, "Map/PointsRoot/CurPro");
        if (engine::Transform* cam = Child(t, "CameraOrthAreaContr"))
            CameraContr = cam->gameObject()->GetComponent<CameraOrthAreaContr>();
        Center = Child(t, "Map/Center");
        WorldCanvas = Child(t, "Canvas");
    }
    MapPointsDic.clear();
    Expedition().OnRefreshInstanceMap.Add(this, &ExpeditionInstanceMapMgr::RefreshMap);
}

void ExpeditionInstanceMapMgr::UnInstall() {
    if (ExpeditionInstanceManager::HasInstance())
        Expedition().OnRefreshInstanceMap.Remove(this, &ExpeditionInstanceMapMgr::RefreshMap);
    // The points go while the scene that holds them still exists; the root itself is destroyed
    // further down.
    ClearAllPoints();
    MapPointsRoot = nullptr;
    CurPro = nullptr;
    CameraContr = nullptr;
    Center = nullptr;
    WorldCanvas = nullptr;
    m_exComPhysicalSub.reset();
    DestroyRef(ExpeditionRoot);
    curMapPoint = nullptr;
    m_onTheWay = false;
}

void ExpeditionInstanceMapMgr::ShowExpeditionInstanceMap() {
    engine::SceneObject* root = ExpeditionRoot.get();
    if (!root) return;
    root->SetActive(true);
    CameraOrthAreaContr* camera = CameraContr.get();
    if (!camera) return;
    // The move area is centred on the map before the camera control starts, so the control begins
    // with the area in place.
    if (engine::Transform* area = Child(camera->transform(), "CameraMoveArea"); area && Center)
        area->SetPosition(Center->position());
    camera->StartContr();
    if (CurPro) camera->JumpTo(CurPro->position(), CameraState::Fingers, true);
}

void ExpeditionInstanceMapMgr::CloseExpeditionInstanceMap() {
    if (CameraOrthAreaContr* camera = CameraContr.get()) camera->StopContr();
    if (engine::SceneObject* root = ExpeditionRoot.get()) root->SetActive(false);
}

// Rebuilds the points and lines from scratch, puts the marker on the current point and then
// removes lines that lead nowhere. Pointers to controllers obtained earlier are invalid
// afterwards.
void ExpeditionInstanceMapMgr::RefreshMap() {
    const ExpeditionMap* map = Expedition().Map();
    // Checked before clearing, so an absent or empty map leaves the points already shown
    // untouched.
    if (!map || map->PointList().empty() || !MapPointsRoot) return;
    ClearAllPoints();
    for (const ExpeditionMap::Row& row : map->PointList())
        for (const ExpeditionMap::Point& point : row) {
            // A row may hold empty places.
            if (!point) continue;
            ExpeditionInstanceMapPoint* controller = AddMapPoint(*point);
            if (!controller) continue;
            // Left and right share one loop. Each slot refers to the controller's own member, so
            // the line assigned below belongs to that point and is destroyed with it.
            const struct {
                bool has;
                const std::vector<engine::Vector3>& edge;
                engine::Ref<engine::SceneObject>& slot;
            } sides[] = {{point->HasLChild(), point->LEge(), controller->LEdge},
                         {point->HasRChild(), point->REge(), controller->REdge}};
            for (const auto& side : sides) {
                if (!side.has) continue;
                // A child without line vertices is a data error; the point stays and only its line
                // is left out.
                if (side.edge.empty()) {
                    Log::ErrorF("远征地图bug提示，边生成有错{0}", point->Key());
                    continue;
                }
                side.slot = AddEdges(side.edge);
            }
        }
    // ClearAllPoints has reset the current point, so it is looked up again by key; an unknown key
    // gives null and the marker stays where it was.
    curMapPoint = Find(Expedition().GetCurProPointKey());
    if (curMapPoint && curMapPoint->m_obj && CurPro)
        CurPro->SetLocalPosition(curMapPoint->m_obj->transform()->localPosition());
    RefreshMapStatus();
}

// Refreshes each point and removes lines that can no longer be taken. Lines are only destroyed
// here, so bringing one back takes a full RefreshMap.
void ExpeditionInstanceMapMgr::RefreshMapStatus() {
    const ExpeditionMap* map = Expedition().Map();
    for (auto& [key, controller] : MapPointsDic) {
        controller->Refresh();
        const ExpeditionMapPoint* data = controller->Data();
        if (!data) continue;
        if (data->Status == Status::UnReachAble) {
            DestroyRef(controller->LEdge);
            DestroyRef(controller->REdge);
        } else if (data->Status == Status::Completed && map) {
            // A completed point keeps the line to the child that is still open. With children in
            // columns 1 and 2 and column 1 now UnReachAble, the left line goes and the right one
            // stays.
            const ExpeditionMapPoint* left = map->GetPoint(data->ChildRow(), data->LChildColum());
            const ExpeditionMapPoint* right = map->GetPoint(data->ChildRow(), data->RChildColum());
            if (left && left->Status == Status::UnReachAble) DestroyRef(controller->LEdge);
            if (right && right->Status == Status::UnReachAble) DestroyRef(controller->REdge);
        }
    }
}

void ExpeditionInstanceMapMgr::GoToNextPoint(ExpeditionInstanceMapPoint& point) {
    if (m_onTheWay) return;
    const ExpeditionMapPoint* current = curMapPoint ? curMapPoint->Data() : nullptr;
    const ExpeditionMapPoint* target = point.Data();
    // Only a direct child of the current point can be entered. If its children are in row 4,
    // columns 1 and 2, a point in row 4, column 3 is refused by the next check.
    if (!current || !target || target->Row() != current->ChildRow()) return;
    if (target->Colum() != current->LChildColum() && target->Colum() != current->RChildColum()) return;
    // Without a seated role the player is sent to the role panel. The chosen point is not
    // remembered, so it has to be picked again.
    if (Expedition().Data().BattleRoleDic.empty()) {
        AskRoleArray();
        return;
    }
    switch (target->Type) {
        case ExpeditionMapPointType::Spring:
        case ExpeditionMapPointType::PostStation: {
            // Copied now, because the point's controller may be gone when the delay ends.
            const std::string key = point.Key();
            const std::string screen = target->Type == ExpeditionMapPointType::Spring ? SpringPath : PostStationPath;
            MoveMarkerTo(point);
            m_onTheWay = true;
            // The point is completed as its screen opens, whatever the player does there.
            TimeTools::DelayPlayFunction(MoveSeconds, [key, screen] {
                ExpeditionInstanceMapMgr& self = Instance();
                self.m_onTheWay = false;
                Show(screen);
                if (ExpeditionInstanceMapPoint* arrived = self.Find(key)) self.CompletePoint(*arrived);
            });
            break;
        }
        case ExpeditionMapPointType::NorBattle:
        case ExpeditionMapPointType::BossBattle: EnterBattle(point); break;
        default: break;
    }
}

// Checks a battle point before the marker moves. Tired roles bring up a warning but do not forbid
// the battle: the answer true sets off, false opens the role panel.
void ExpeditionInstanceMapMgr::EnterBattle(ExpeditionInstanceMapPoint& point) {
    const ExpeditionMapPoint* data = point.Data();
    if (!data) return;
    ExpeditionInstanceManager& expedition = Expedition();
    const std::vector<int> tired = TiredFor(data->Row());
    if (!expedition.GetLevelData(point.Key())) {
        Log::Error("ExpeditionInstanceMapMgr: point " + point.Key() + " has no level to fight", LogColor::red);
        return;
    }
    const std::string key = point.Key();
    if (tired.empty()) {
        SetOffToBattle(key);
        return;
    }
    Show(WarningPath, {tired, std::function<void(bool)>([key](bool go) {
                           ExpeditionInstanceMapMgr& self = Instance();
                           if (go) self.SetOffToBattle(key);
                           else self.AskRoleArray();
                       })});
}

// Moves the marker, shows the stamina cost, closes the map screen and then starts the battle. It
// is also called from the warning's answer, by which time the point may be gone or another move
// begun, hence the checks at the top.
void ExpeditionInstanceMapMgr::SetOffToBattle(const std::string& key) {
    ExpeditionInstanceMapPoint* point = Find(key);
    if (!point || m_onTheWay) return;
    MoveMarkerTo(*point);
    m_onTheWay = true;
    TimeTools::DelayPlayFunction(MoveSeconds, [key] {
        ExpeditionInstanceMapMgr& self = Instance();
        ExpeditionInstanceMapPoint* arrived = self.Find(key);
        if (!arrived) {
            // Without this the map would refuse every later move, since StartBattle is not
            // reached.
            self.m_onTheWay = false;
            return;
        }
        // Made on the first departure and reused until UnInstall, so its position and number are
        // set again each time.
        if (!self.m_exComPhysicalSub) {
            self.m_exComPhysicalSub = ExComPhysicalSub::CreateInstance();
            if (self.m_exComPhysicalSub && self.m_exComPhysicalSub->recTrans && self.WorldCanvas)
                self.m_exComPhysicalSub->recTrans->SetParent(self.WorldCanvas.get(), false);
        }
        if (ExComPhysicalSub* flyOut = self.m_exComPhysicalSub.get()) {
            if (flyOut->recTrans && arrived->PhysicalSubPivot)
                flyOut->recTrans->SetPosition(arrived->PhysicalSubPivot->position());
            // This only displays the cost; the stamina is taken in StartBattle.
            flyOut->SetExCom(CostOf(Expedition().GetLevelData(key).get()));
        }
        UIManager& ui = UIManager::Instance();
        const UIManager::IBaseUI* mapScreen = ui.GetUIByName(MapMainPath);
        // A close that does not run never calls back: without the map screen open, go now.
        if (!mapScreen || !mapScreen->IsShowing()) {
            self.StartBattle(key);
            return;
        }
        // m_onTheWay stays set while the screen closes and is cleared by StartBattle, so no other
        // move can begin in between.
        ui.Close(MapMainPath, false, true, false, [key] { Instance().StartBattle(key); });
    });
}

void ExpeditionInstanceMapMgr::StartBattle(const std::string& key) {
    // Cleared before the level check, so a missing level does not leave the map blocked.
    m_onTheWay = false;
    ExpeditionInstanceManager& expedition = Expedition();
    std::shared_ptr<ExpeditionInstanceLevelData> level = expedition.GetLevelData(key);
    if (!level) return;
    namespace Defaults = BattleLevelDataDefaults;
    // The key is held by value and the map fetched through Instance(), because the handlers run
    // long after this method has returned.
    auto report = [key](bool won) { Instance().SetBattleResult(key, won); };
    auto data = BattleLevelData::CreateExpeditionInstanceBattleLevelData(
        level, nullptr,
        [report](BattleLevelData& d) {
            Defaults::ExpeditionInstanceOnSuccess(d);
            report(true);
        },
        [report](BattleLevelData& d) {
            Defaults::ExpeditionInstanceOnFail(d);
            report(false);
        },
        [report](BattleLevelData& d) {
            // Leaving the battle is reported as a loss, after the default handling as in the other
            // two cases.
            Defaults::ExpeditionInstanceOnExit(d);
            report(false);
        });
    SGameManager::Instance().Install(data, BattleTP::ExpeditionInstance);
    // The cost is taken at the start, so a lost or abandoned battle costs as much as a won one. A
    // PhysicalSub of 5 is passed on as -5.
    PayStamina(-CostOf(level.get()));
}

// The order matters: the manager must have updated the statuses before RefreshMapStatus uses them
// to drop lines.
void ExpeditionInstanceMapMgr::CompletePoint(ExpeditionInstanceMapPoint& point) {
    curMapPoint = &point;
    if (const ExpeditionMapPoint* data = point.Data()) Expedition().CompletePoint(*data);
    RefreshMapStatus();
}

// The marker had already travelled to the battle point, while curMapPoint still names the last
// completed one.
void ExpeditionInstanceMapMgr::BackToCurPoint() {
    if (curMapPoint) MoveMarkerTo(*curMapPoint);
}

// Opens the result screen and leaves the map's own changes to that screen's callback: a loss moves
// the marker back, a win completes the point. Tasks and statistics for a win are triggered at
// once, without waiting for the callback.
void ExpeditionInstanceMapMgr::SetBattleResult(const std::string& key, bool isSuccess) {
    if (!isSuccess) {
        Show(FailPath, {std::function<void()>([key] {
                 ExpeditionInstanceMapMgr& self = Instance();
                 self.BackToCurPoint();
                 self.DoctorCheck(key);
             })});
        return;
    }
    Show(WinPath, {key, std::function<void()>([key] {
                       ExpeditionInstanceMapMgr& self = Instance();
                       if (ExpeditionInstanceMapPoint* point = self.Find(key)) self.CompletePoint(*point);
                       self.DoctorCheck(key);
                   })});
    const auto level = Expedition().GetLevelData(key);
    // A level that cannot be found is reported with id 0.
    const int id = level ? level->id : 0;
    // 1 is the increment, 4 marks an expedition level.
    const std::vector<int> args{1, 4, id, id};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, args);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, args);
    LogicStatiscManager::Instance().Trigger(StatiscTP::ComplentBattle, id, ExpeditionInstanceManager::FUNC_ID, id, 1);
}

void ExpeditionInstanceMapMgr::DoctorCheck(const std::string& key) {
    ExpeditionInstanceManager& expedition = Expedition();
    const ExpeditionMap* map = expedition.Map();
    // After the last point there is no further battle to recover for, so the doctor is not offered
    // there.
    const bool atEnd = map && map->End() && map->End()->Key() == key;
    if (!atEnd && !NeedDoctor().empty()) Show(DoctorPath);
}

void ExpeditionInstanceMapMgr::ClearAllPoints() {
    for (auto& [key, controller] : MapPointsDic) {
        DestroyRef(controller->m_obj);
        DestroyRef(controller->LEdge);
        DestroyRef(controller->REdge);
        controller->Uninstall();
    }
    MapPointsDic.clear();
    // The controllers were freed by the clear above, so the pointer into them must go too.
    curMapPoint = nullptr;
}

// Creates one point and returns a pointer that MapPointsDic owns; it stays valid until the points
// are cleared. Null means that the template could not be loaded, and RefreshMap then skips the
// point and its lines.
ExpeditionInstanceMapPoint* ExpeditionInstanceMapMgr::AddMapPoint(const ExpeditionMapPoint& data) {
    engine::SceneObject* obj = RsLoadManager::Instance().Get(PointPath);
    if (!obj) {
        Log::Error(std::string("ExpeditionInstanceMapMgr: no map point at ") + PointPath, LogColor::red);
        return nullptr;
    }
    // Named by its key, so a point can be told from its like in the scene.
    obj->SetName(std::string(PointName) + data.Key());
    obj->transform()->SetParent(MapPointsRoot.get(), false);
    obj->transform()->SetLocalPosition({data.PosX(), data.PosY(), 0});
    auto controller = std::make_unique<ExpeditionInstanceMapPoint>();
    controller->Install(data, obj);
    controller->Refresh();
    ExpeditionInstanceMapPoint* added = controller.get();
    // A repeated key would replace and free the earlier controller, so keys must be unique within
    // a map.
    MapPointsDic[data.Key()] = std::move(controller);
    return added;
}

// Returns one parent object holding a dot for each vertex, so the caller can remove a whole line
// by destroying the parent. A dot that cannot be loaded leaves a gap in the line.
engine::SceneObject* ExpeditionInstanceMapMgr::AddEdges(const std::vector<engine::Vector3>& edge) {
    engine::SceneObject* root = engine::SceneObject::Create("Edge");
    root->transform()->SetParent(MapPointsRoot.get(), false);
    for (const engine::Vector3& vertex : edge) {
        engine::SceneObject* dot = RsLoadManager::Instance().Get(EdgePointPath);
        if (!dot) continue;
        dot->transform()->SetParent(root->transform(), false);
        dot->transform()->SetLocalPosition(vertex);
    }
    return root;
}

void ExpeditionInstanceMapMgr::MoveMarkerTo(ExpeditionInstanceMapPoint& point) {
    engine::Transform* marker = CurPro.get();
    engine::SceneObject* obj = point.m_obj.get();
    // Uses world positions, as the marker and the point have different parents.
    if (marker && obj) engine::Tweens::Move(marker, obj->transform()->position(), MoveSeconds);
}

void ExpeditionInstanceMapMgr::AskRoleArray() {
    if (OpenRoleArray) OpenRoleArray();
    else Log::Info("ExpeditionInstanceMapMgr: the role panel of the map screen is not built", LogColor::yellow);
}

// Gives a borrowed pointer, or null for an unknown key. Delayed callbacks rely on that null to
// notice that their point has gone.
ExpeditionInstanceMapPoint* ExpeditionInstanceMapMgr::Find(const std::string& key) const {
    auto it = MapPointsDic.find(key);
    return it == MapPointsDic.end() ? nullptr : it->second.get();
}

HD_SINGLETON_INSTANTIATE(ExpeditionInstanceMapMgr);
