/*
 * Loads the community scene, reads the area boxes from its colliders and steers the camera over
 * the unlocked areas. `Install` comes first, then `ShowCommunity` and `CloseCommunity` may
 * alternate, and `UnInstall` ends it. What stands on the scene is left to `SceneCommunityArea`,
 * which in turn reads the boxes and the camera kept here, so both sides are set up and torn down
 * in a fixed order.
 */
#include "screens/community/SceneCommunityMrg.h"

#include <algorithm>
#include <string>

#include "data/CommonData.h"
#include "data/community/CommunityManager.h"
#include "engine/physics/BoxCollider.h"
#include "framework/Log.h"
#include "ui/core/SceneRoot.h"
#include "resources/RsLoadManagerSystem.h"
#include "screens/community/SceneCommunityArea.h"

namespace {

SceneCommunityArea& Area() { return SceneCommunityArea::Instance(); }

/// The child's name as an area id; false for a name that is not a whole number.
bool AreaId(const std::string& name, int& id) {
    // `stoi` throws on text without a leading number or out of range, and otherwise stops at the
    // first foreign character. "12" uses two of two characters and passes; "12a" uses two of three
    // and fails, with `id` already set to 12.
    try {
        std::size_t used = 0;
        id = std::stoi(name, &used);
        return used == name.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void SceneCommunityMrg::Install() {
    if (CommunityRoot) UnInstall();
    engine::SceneObject* root = SceneRoot::Load(ScenePath);
    if (!root) {
        Log::Error(std::string("SceneCommunityMrg: no community scene at ") + ScenePath, LogColor::red);
        return;
    }
    root->SetName(SceneName);
    engine::Transform* t = root->transform();
    CommunityRoot = root;
    if (engine::Transform* guide = t->Find(GuideCameraPath)) GuideCamera = guide->gameObject()->GetComponent<engine::Camera>();
    if (engine::Transform* contr = t->Find(CameraControllerPath))
        CameraContr = contr->gameObject()->GetComponent<CameraOrthAreaContr>();
    PartAreas.clear();
    if (engine::Transform* parts = t->Find(PartAreaPath))
        for (engine::Transform* child : parts->children()) {
            engine::SceneObject* obj = child->gameObject();
            int id = 0;
            if (!AreaId(obj->name(), id)) {
                Log::Error("SceneCommunityMrg: PartArea child " + obj->name() + " is no area id", LogColor::red);
                continue;
            }
            obj->SetActive(true);
            if (auto* box = obj->GetComponent<engine::BoxCollider>()) {
                const engine::Vector3 p = child->position();
                // The collider's offset is added to the node's position: a node at x 10 with
                // offset 2 has its centre at 12. Scale is not applied, so the nodes are taken to
                // be unscaled.
                PartAreas[id] = {{p.x + box->offset().x, p.y + box->offset().y, p.z}, {box->size().x, box->size().y, 0}};
            }
            obj->SetActive(false);
        }
    // Comes last because loading the parts reads `PartAreas` and `CameraContr`, filled above.
    Area().Init(t);
}

void SceneCommunityMrg::ShowCommunity() {
    if (!CommunityRoot) return;
    // The content is set up while the root is still hidden, so the scene appears complete.
    Area().Show();
    RefreshCommunityAreaSize();
    CommunityRoot->SetActive(true);
}

void SceneCommunityMrg::CloseCommunity() {
    if (!CommunityRoot) return;
    Area().Close();
    CommunityRoot->SetActive(false);
    if (CameraOrthAreaContr* camera = CameraContr.get()) camera->StopContr();
}

void SceneCommunityMrg::UnInstall() {
    // The area lets go of its nodes before the root that holds them is destroyed. The check avoids
    // creating the singleton just to clear it.
    if (SceneCommunityArea::HasInstance()) Area().DeInit();
    if (engine::SceneObject* root = CommunityRoot.get()) RsLoadManagerSystem::Destroy(root);
    CommunityRoot = nullptr;
    CameraContr = nullptr;
    GuideCamera = nullptr;
    PartAreas.clear();
}

void SceneCommunityMrg::RefreshCommunityAreaSize() {
    CameraOrthAreaContr* camera = CameraContr.get();
    auto first = PartAreas.find(0);
    if (!camera || first == PartAreas.end()) return;
    const AreaBox& a0 = first->second;
    // The box of area 0 is the starting value, so it counts even if the record does not list it.
    // If it spans x -10 to 10 and another unlocked area 10 to 20, the result is -10 to 20: centre
    // 5, width 30.
    float minX = a0.center.x - a0.size.x / 2, maxX = a0.center.x + a0.size.x / 2;
    float minY = a0.center.y - a0.size.y / 2, maxY = a0.center.y + a0.size.y / 2;
    for (int id : CommunityManager::Instance().Data().UnlockArea) {
        auto box = PartAreas.find(id);
        // An unlocked area without a collider box adds nothing to the bounds.
        if (box == PartAreas.end()) continue;
        const AreaBox& b = box->second;
        minX = std::min(minX, b.center.x - b.size.x / 2);
        maxX = std::max(maxX, b.center.x + b.size.x / 2);
        minY = std::min(minY, b.center.y - b.size.y / 2);
        maxY = std::max(maxY, b.center.y + b.size.y / 2);
    }
    if (engine::Transform* area = camera->transform()->Find("CameraMoveArea"))
        if (auto* box = area->gameObject()->GetComponent<engine::BoxCollider>()) {
            area->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, a0.center.z});
            // The node itself now stands at the centre of the bounds, so an offset left on the
            // collider would shift the area off them.
            box->SetOffset({0, 0});
            box->SetSize({maxX - minX, maxY - minY});
        }
    camera->StopContr();
    camera->StartContr();
}

void SceneCommunityMrg::MoveToBuild(int buildId, std::function<void()> callback) {
    engine::Vector3 pos;
    // The instance check keeps a request made before the scene was set up from creating the area
    // singleton.
    if (!SceneCommunityArea::HasInstance() || !Area().GetBuildPos(buildId, pos)) return;
    MoveToBuild(pos.x, pos.y, pos.z, std::move(callback));
}

bool SceneCommunityMrg::MoveToBuild(float x, float y, float z, std::function<void()> callback) {
    CameraOrthAreaContr* camera = CameraContr.get();
    if (!camera) return false;
    return camera->LerpTo({x, y, z}, CommonData::Current().CamMoveSpeed, MoveMinDistance, true, std::move(callback));
}

HD_SINGLETON_INSTANTIATE(SceneCommunityMrg);
