/*
 * Drives the expedition map scene through the expedition manager, with probe screens in place of
 * the pop-ups. The fixture unlocks and installs the expedition, which leaves a built map with the
 * marker on "0_0". Tests then edit the live model through a controller's `Data()`, tap or report a
 * battle result, step frames by hand and read back the probes, the marker and the current point's
 * key. The callbacks recorded by the probes are called by the tests themselves, as a real screen
 * would on leaving.
 */
#include "screens/instances/ExpeditionInstanceMapMgr.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/main/MainBattleTestBase.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/InstanceScreenSlots.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/assets/Material.h"
#include "engine/core/Loop.h"
#include "engine/ui/UITestHooks.h"
#include "framework/TimeTools.h"
#include "screens/instances/InstancesScreenSlots.h"
#include "ui/testing/BareTemplates.h"

namespace {

using Status = ExpeditionMapPointStatus;
using MapMgr = ExpeditionInstanceMapMgr;

class ExpeditionInstanceMapMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(1'700'000'000);
        // Each screen the map can open gets a probe that records the arguments of every show, so a
        // test can count openings and run the callbacks handed over.
        for (const char* path : {MapMgr::MapMainPath, MapMgr::SpringPath, MapMgr::PostStationPath, MapMgr::WarningPath, MapMgr::WinPath,
                                 MapMgr::FailPath, MapMgr::DoctorPath})
            AddProbe(path);
        InstallScreensWithProbes();
        InstancesScreenSlots::Regist();
        // The three recorders share `events`, so comparing the whole vector checks the order of
        // the reports as well as their values.
        AchievementManager::Instance().Triggered.Add([this](AchievementType, const std::vector<int>& args) {
            events.push_back("achieve " + Join(args));
        });
        TaskByPoolManager::Instance().Triggered.Add(
            [this](PoolTaskType, const std::vector<int>& args) { events.push_back("pool " + Join(args)); });
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP type, int a1, int a2, int a3, int progress) {
            // Other statistic types are dropped, or they would break the exact comparison of
            // `events`.
            if (type == StatiscTP::ComplentBattle) events.push_back("stat " + Join({a1, a2, a3, progress}));
        });
        OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
        Expedition().Install();
        engine::Loop::Step(0.02);
        ASSERT_TRUE(Expedition().HasUnlock());
    }
    void TearDown() override {
        Expedition().Uninstall();
        MainBattleTestBase::TearDown();
    }
    // Joins with single spaces: {1, 4, 7} gives "1 4 7", an empty list gives "".
    static std::string Join(const std::vector<int>& v) {
        std::string out;
        for (int x : v) out += (out.empty() ? "" : " ") + std::to_string(x);
        return out;
    }
    static ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }
    static MapMgr& Map() { return MapMgr::Instance(); }
    // Looks the controller up anew on each call, so a key held by a test still works after
    // `RefreshMap` has rebuilt the points.
    static ExpeditionInstanceMapPoint& At(const std::string& key) {
        auto it = Map().MapPointsDic.find(key);
        EXPECT_NE(it, Map().MapPointsDic.end()) << key;
        return *it->second;
    }
    // Needs at least one show of `path`; tests assert `Shown` first.
    static const std::vector<std::any>& LastArgs(const std::string& path) {
        return MainBattleScreenProbe::shows.at(path).back();
    }
    /// The first child of the current point: the one the tests walk to.
    static std::string NextKey() {
        // Both children lie in the same row and differ only by column; this takes the left one.
        // The answer changes as soon as a point is completed, so tests keep the key in a local
        // before they move on.
        const ExpeditionMapPoint* cur = Map().curMapPoint->Data();
        return ExpeditionMapPoint::JointKey(cur->ChildRow(), cur->LChildColum());
    }
    std::vector<std::string> events;
};

TEST_F(ExpeditionInstanceMapMgrTest, TheSceneHoldsOnePointPerMapPointWithItsEdgesAndTheMarkerOnTheStart) {
    const ExpeditionMap& map = *Expedition().Map();
    engine::Transform* points = Map().MapPointsRoot.get();
    ASSERT_NE(points, nullptr);
    int pointCount = 0, edgeCount = 0;
    for (const auto& row : map.PointList())
        for (const auto& p : row) {
            ++pointCount;
            // Adds 0, 1 or 2: a point with both children must have two edge objects in the scene.
            edgeCount += p->HasLChild() + p->HasRChild();
            ExpeditionInstanceMapPoint& c = At(p->Key());
            ASSERT_TRUE(c.m_obj);
            EXPECT_EQ(c.m_obj->name(), "P_MapPoint_" + p->Key());
            EXPECT_EQ(c.m_obj->transform()->parent(), points);
            EXPECT_EQ(c.m_obj->transform()->localPosition(), (engine::Vector3{p->PosX(), p->PosY(), 0}));
            // An edge object carries one child for each position on the model's line. Points
            // without a left edge, or out of reach, have nothing to compare.
            if (p->HasLChild() && c.LEdge && p->Status != Status::UnReachAble) {
                EXPECT_EQ(c.LEdge->transform()->childCount(), static_cast<int>(p->LEge().size()));
            }
        }
    // Points and edges hang under the same parent and are told apart by name alone, so an object
    // left over from an earlier build would show up in these counts.
    int objects = 0, edges = 0;
    for (int i = 0; i < points->childCount(); ++i) {
        const std::string& name = points->GetChild(i)->gameObject()->name();
        objects += name.starts_with("P_MapPoint_");
        edges += name == "Edge";
    }
    EXPECT_EQ(objects, pointCount);
    EXPECT_EQ(edges, edgeCount) << "a new expedition hides no branch yet";
    ASSERT_NE(Map().curMapPoint, nullptr);
    EXPECT_EQ(Map().curMapPoint->Key(), "0_0");
    EXPECT_EQ(Map().CurPro->localPosition(), At("0_0").m_obj->transform()->localPosition());
}

// No probe stands at this path, so the show fails inside the slot; the failure has to end as a log
// line naming the path. The slot is checked to be set before it is called.
TEST_F(ExpeditionInstanceMapMgrTest, AnInstanceEntryWhoseScreenCannotBeBuiltIsLoggedNotThrown) {
    ASSERT_TRUE(InstanceScreenSlots::ShowScreen);
    EXPECT_NO_THROW(InstanceScreenSlots::ShowScreen("Prefabs/UI/No/Canvas_Such"));
    EXPECT_TRUE(Logged("InstanceManager: cannot open Prefabs/UI/No/Canvas_Such"));
}

TEST_F(ExpeditionInstanceMapMgrTest, EachStatusHasItsLook) {
    const std::string cur = Expedition().GetCurProPointKey();
    for (const auto& [key, c] : Map().MapPointsDic) {
        SCOPED_TRACE(key);
        const Status status = c->Data()->Status;
        EXPECT_EQ(c->m_obj->IsActiveSelf(), status != Status::UnReachAble);
        // `Refresh` returns right after hiding such a point, so its mark, arrow and grey level
        // keep old values and are not compared.
        if (status == Status::UnReachAble) {
            EXPECT_FALSE(c->LEdge);
            EXPECT_FALSE(c->REdge);
            continue;
        }
        EXPECT_EQ(c->m_statusCmp->IsActiveSelf(), status == Status::Completed && key != cur);
        EXPECT_EQ(c->m_arrow->IsActiveSelf(), status == Status::Will);
        EXPECT_EQ(c->m_pointIcon->material()->GetFloat("_GrayScale"), status == Status::Wait ? 1 : 0);
    }
    // Walking on: the start is done, the left branch left behind loses its edge.
    ExpeditionMapPoint* start = Map().curMapPoint->Data();
    // The walk goes right, so the start needs two different children. With one shared column no
    // branch would be left behind and no edge would go.
    ASSERT_TRUE(start->HasLChild() && start->HasRChild() && start->LChildColum() != start->RChildColum());
    const std::string right = ExpeditionMapPoint::JointKey(start->ChildRow(), start->RChildColum());
    Map().CompletePoint(At(right));
    engine::Loop::Step(0.02);
    EXPECT_TRUE(At("0_0").m_statusCmp->IsActiveSelf()) << "done and no longer current";
    EXPECT_FALSE(At("0_0").LEdge) << "its edge to the point left behind goes";
    EXPECT_TRUE(At("0_0").REdge);
    EXPECT_FALSE(At(right).m_statusCmp->IsActiveSelf()) << "the current point shows no done mark";
}

TEST_F(ExpeditionInstanceMapMgrTest, AChildWithoutAnEdgeLineIsLoggedAndGetsNoEdge) {
    ExpeditionMapPoint* start = Expedition().Map()->GetPoint(0, 0);
    // The left child stays while its line is emptied. Edges are made during a build, so
    // `RefreshMap` is needed to see the effect; the right edge must still be made.
    start->SetLEge({});
    Map().RefreshMap();
    EXPECT_TRUE(Logged("远征地图bug提示，边生成有错0_0"));
    EXPECT_FALSE(At("0_0").LEdge);
    EXPECT_TRUE(At("0_0").REdge);
}

TEST_F(ExpeditionInstanceMapMgrTest, OnlyAChildOfTheCurrentPointIsEnteredAndOnlyWithSomeoneSeated) {
    int rolePanels = 0;
    Map().OpenRoleArray = [&] { ++rolePanels; };
    ExpeditionMapPoint* next = At(NextKey()).Data();
    // The type is forced, so the outcome does not depend on what the map holds at this point.
    // `Data()` is the live model, so no rebuild is needed.
    next->Type = ExpeditionMapPointType::Spring;
    Map().GoToNextPoint(At(NextKey()));
    EXPECT_EQ(rolePanels, 1) << "nobody seated: the role panel only";

    Expedition().Data().BattleRoleDic = {{0, 1001}};
    const std::string far = ExpeditionMapPoint::JointKey(2, 0);
    // Calling the manager directly skips the status check in `OnClick`, which leaves the manager's
    // own rule about children to turn the point down.
    Map().GoToNextPoint(At(far));
    // 40 frames of 0.05 s are 2 s, twice `MoveSeconds`: a move wrongly begun would have arrived
    // and opened its screen by now.
    engine::Loop::StepFrames(40, 0.05);
    EXPECT_EQ(Shown(MapMgr::SpringPath), 0) << "a point two rows on is ignored";
    EXPECT_EQ(Expedition().GetCurProPointKey(), "0_0");
}

TEST_F(ExpeditionInstanceMapMgrTest, ASpringIsReachedInASecondThenItsScreenOpensAndThePointIsCompleted) {
    Expedition().Data().BattleRoleDic = {{0, 1001}};
    const std::string key = NextKey();
    At(key).Data()->Type = ExpeditionMapPointType::Spring;
    At(key).OnClick();
    At(key).OnClick();  // a second tap on the way
    // 10 frames of 0.05 s make 0.5 s, half of `MoveSeconds`. The 12 frames after the next check
    // bring the total to 1.1 s, just past arrival.
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_EQ(Shown(MapMgr::SpringPath), 0) << "still on the way";
    engine::Loop::StepFrames(12, 0.05);
    EXPECT_EQ(Shown(MapMgr::SpringPath), 1) << "opened once";
    EXPECT_EQ(Expedition().GetCurProPointKey(), key);
    EXPECT_EQ(Map().curMapPoint, &At(key));
    EXPECT_EQ(Map().CurPro->position(), At(key).m_obj->transform()->position());
}

// Runs a win and then a loss without walking there. Both results open a screen first, and the map
// moves on or back only through the callback passed to that screen.
TEST_F(ExpeditionInstanceMapMgrTest, AWonBattleCountsAndCompletesOnTheScreensCallbackALostOneGoesBack) {
    const std::string key = NextKey();
    const int id = Expedition().GetLevelData(key)->id;
    Map().SetBattleResult(key, true);
    ASSERT_EQ(Shown(MapMgr::WinPath), 1);
    const auto& win = LastArgs(MapMgr::WinPath);
    ASSERT_EQ(win.size(), 2u);
    // `any_cast` needs the exact stored type, so the key must be passed as a `std::string` and the
    // callback as a `std::function<void()>`; anything else throws.
    EXPECT_EQ(std::any_cast<std::string>(win[0]), key);
    const std::string i = std::to_string(id);
    // With id 7 the three lines read "achieve 1 4 7 7", "pool 1 4 7 7" and "stat 7 137 7 1".
    EXPECT_EQ(events, (std::vector<std::string>{"achieve 1 4 " + i + " " + i, "pool 1 4 " + i + " " + i,
                                                "stat " + i + " 137 " + i + " 1"}));
    EXPECT_EQ(Expedition().GetCurProPointKey(), "0_0") << "completed only when the screen calls back";
    std::any_cast<std::function<void()>>(win[1])();
    EXPECT_EQ(Expedition().GetCurProPointKey(), key);
    EXPECT_EQ(Shown(MapMgr::DoctorPath), 0);

    // The current point has changed, so this is a child of the point just won. Its level is kept
    // to compare after the loss.
    const std::string next = NextKey();
    const auto level = Expedition().GetLevelData(next);
    // No walk took place, so the marker is put on the lost point by hand; that gives it a way to
    // go back.
    Map().CurPro->SetPosition(At(next).m_obj->transform()->position());
    Map().SetBattleResult(next, false);
    ASSERT_EQ(Shown(MapMgr::FailPath), 1);
    std::any_cast<std::function<void()>>(LastArgs(MapMgr::FailPath).at(0))();
    // 1.25 s, enough for the one-second way back.
    engine::Loop::StepFrames(25, 0.05);
    EXPECT_EQ(Map().CurPro->position(), At(key).m_obj->transform()->position()) << "the marker went back";
    EXPECT_EQ(At(next).Data()->Status, Status::Will);
    EXPECT_EQ(Expedition().GetLevelData(next), level) << "the same enemies next time";
}

// Covers the whole path of a tap, from screen position through the map's camera to the point's
// touch handler. The scene is hidden after install, so it has to be shown before it can be hit.
TEST_F(ExpeditionInstanceMapMgrTest, ATapOnAPointThroughTheMapCameraEntersIt) {
    Expedition().Data().BattleRoleDic = {{0, 1001}};
    const std::string key = NextKey();
    At(key).Data()->Type = ExpeditionMapPointType::Spring;
    Map().ShowExpeditionInstanceMap();
    engine::Loop::Step(0.02);
    engine::Camera* camera = Map().CameraContr->gameObject()->GetComponentInChildren<engine::Camera>();
    // The tap hook takes screen coordinates, so the point's world position is projected with the
    // camera that shows the map.
    const engine::Vector3 at = camera->WorldToScreenPoint(At(key).m_obj->transform()->position());
    engine::UITestHooks::TapPoint({at.x, at.y});
    engine::Loop::StepFrames(25, 0.05);
    EXPECT_EQ(Shown(MapMgr::SpringPath), 1);
    Map().CloseExpeditionInstanceMap();
    EXPECT_FALSE(Map().ExpeditionRoot->IsActiveSelf());
}

}  // namespace
