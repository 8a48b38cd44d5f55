#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/CameraOrthAreaContr.h"
#include "framework/Singleton.h"
#include "screens/instances/ExComPhysicalSub.h"
#include "screens/instances/ExpeditionInstanceMapPoint.h"

/// The expedition map as a scene of its own behind the map screen: one object per point
/// with dotted edges to its children, the line-up marker on the current point and a pan
/// and zoom camera. It builds the scene from the expedition's map, enters tapped points
/// (springs, post stations, battles) and takes the battles' results. The scene lives from
/// the expedition manager's install to its uninstall, hidden except while the map screen
/// is open. Main thread only.
class ExpeditionInstanceMapMgr : public NuvoFramework::Singleton::Singleton<ExpeditionInstanceMapMgr> {
public:
    static constexpr const char* ScenePath = "ExpeditionScene/Scene_Expedition";
    static constexpr const char* PointPath = "ExpeditionScene/P_MapPoint";
    static constexpr const char* EdgePointPath = "ExpeditionScene/P_MapEdgePoint";
    /// A point object's name before its key.
    static constexpr const char* PointName = "P_MapPoint_";
    static constexpr const char* MapMainPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain";
    static constexpr const char* SpringPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceSpring";
    static constexpr const char* PostStationPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceHR";
    static constexpr const char* WarningPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceWarning";
    static constexpr const char* WinPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceWin";
    static constexpr const char* FailPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceFail";
    static constexpr const char* DoctorPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceDoctor";
    /// Seconds the marker takes from point to point; the point's screen opens after it.
    static constexpr float MoveSeconds = 1.0f;

    engine::Ref<engine::SceneObject> ExpeditionRoot;
    engine::Ref<engine::Transform> MapPointsRoot;
    engine::Ref<engine::Transform> CurPro;
    engine::Ref<CameraOrthAreaContr> CameraContr;
    engine::Ref<engine::Transform> Center;
    engine::Ref<engine::Transform> WorldCanvas;
    std::unique_ptr<ExComPhysicalSub> m_exComPhysicalSub;
    /// Point key to its controller; a controller's address stays put while it is listed.
    std::map<std::string, std::unique_ptr<ExpeditionInstanceMapPoint>> MapPointsDic;
    /// The controller of the point the player stands on; null before a build.
    ExpeditionInstanceMapPoint* curMapPoint = nullptr;

    /// The map screen's role panel (`UIExpeditionInstanceMapMain.OpenRoleArray`), set by
    /// that screen while it stands; unset, the request is logged.
    std::function<void()> OpenRoleArray;

    /// With the expedition manager: loads the hidden scene and follows its map's rebuilds.
    void Install();
    void UnInstall();
    /// The map screen opened: shows the scene and puts the camera on the marker.
    void ShowExpeditionInstanceMap();
    /// The map screen closed: stops the camera and hides the scene.
    void CloseExpeditionInstanceMap();

    /// Builds every point and edge object anew; nothing without a map with rows.
    void RefreshMap();
    /// Shows every point's status and drops the edges that lead nowhere any more.
    void RefreshMapStatus();
    /// A tapped point asks to be entered: only a child of the current point is.
    void GoToNextPoint(ExpeditionInstanceMapPoint& point);
    /// The player now stands on `point`.
    void CompletePoint(ExpeditionInstanceMapPoint& point);
    /// The marker goes back to the current point.
    void BackToCurPoint();
    /// The end of the battle of point `key` (won or not).
    void SetBattleResult(const std::string& key, bool isSuccess);

    void ClearAllPoints();
    ExpeditionInstanceMapPoint* AddMapPoint(const ExpeditionMapPoint& data);
    engine::SceneObject* AddEdges(const std::vector<engine::Vector3>& edge);

private:
    void MoveMarkerTo(ExpeditionInstanceMapPoint& point);
    void EnterBattle(ExpeditionInstanceMapPoint& point);
    void SetOffToBattle(const std::string& key);
    void StartBattle(const std::string& key);
    void DoctorCheck(const std::string& key);
    void AskRoleArray();
    ExpeditionInstanceMapPoint* Find(const std::string& key) const;

    /// From a tap that sets the line-up off until it arrives (or its battle starts):
    /// taps in between are ignored, so a point is entered and paid for once.
    bool m_onTheWay = false;
};

HD_SINGLETON_EXTERN(ExpeditionInstanceMapMgr);
