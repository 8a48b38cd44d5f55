/*
 * Fills the community scene with area parts, building widgets, role models and house pieces, and
 * keeps them in step with the player's records. `Init` loads the unlocked areas hidden and wires
 * the shared nodes of area 0; `Show` then loads what was unlocked since, binds the widgets and
 * subscribes to messages, `Close` undoes the binding and the subscriptions, and `DeInit` drops the
 * loaded state. Loading reads the area boxes and the camera of `SceneCommunityMrg`, so these must
 * be set before `Init`. An area unlocked while the scene is shown goes through the same load and
 * bind steps from its message handler.
 */
#include "screens/community/SceneCommunityArea.h"

#include <algorithm>

#include "config/CommunityAreaConfig.h"
#include "config/HouseConfig.h"
#include "data/account/AccountManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/HouseManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "framework/BattleMsg.h"
#include "framework/GUITest.h"
#include "framework/ProjectStreamConfig.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "screens/community/SceneCommunityMrg.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

namespace {

// A null `under` gives null, so a lookup beneath a node that was itself not found needs no check
// of its own.
engine::Transform* Find(engine::Transform* under, const std::string& path) {
    return under ? EngineHelper::FindTheChildNode(under, path) : nullptr;
}

template <class T>
T* FindComponent(engine::Transform* under, const std::string& path) {
    engine::Transform* t = Find(under, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::UiRect* FindRect(engine::Transform* under, const std::string& path) {
    engine::Transform* t = Find(under, path);
    return t ? engine::UiRect::Ensure(t->gameObject()) : nullptr;
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// With position 0 `rfind` can match only at the very start, so this tests the prefix without
// searching the rest of the string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void ShowAt(const engine::Ref<engine::UiRect>& r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}

// Moves one random element of `from` into `out`. Taking it out of the list is what keeps a point
// or a role from being drawn twice. `from` must not be empty, and the index is in range because
// `Range` leaves out its upper bound: three elements give 0, 1 or 2.
template <class T>
void TakeRandom(std::vector<T>& from, T& out) {
    const int at = engine::Random::Range(0, static_cast<int>(from.size()));
    out = from[static_cast<std::size_t>(at)];
    from.erase(from.begin() + at);
}

}  // namespace

const std::vector<int>& SceneCommunityArea::UnlockAreaList() { return CommunityManager::Instance().Data().UnlockArea; }

void SceneCommunityArea::Init(engine::Transform* root) {
    root_ = root;
    for (int area : UnlockAreaList()) LoadArea(area);
    // The shared buttons and the house stand in area 0's part, so they can be wired only once the
    // loop above has loaded it.
    auto area0 = areaTransDic.find(0);
    if (area0 != areaTransDic.end() && area0->second) Wire(Find(area0->second.get(), "Contant"), area0->second.get());
}

void SceneCommunityArea::LoadArea(int areaId) {
    // An area enters `areaTransDic` only after its part was loaded. Repeated calls therefore cost
    // nothing, while an area whose load failed is tried again at the next call.
    if (areaTransDic.contains(areaId)) return;
    const CommunityAreaConfig* row = CommunityAreaConfig::GetConfigByID(areaId);
    if (!row || row->PerfabPath.empty()) return;
    engine::SceneObject* part = RsLoadManager::Instance().Get(row->PerfabPath);
    if (!part) return;
    // Instances carry the suffix "(Clone)", seven characters long; cutting it turns "Part(Clone)"
    // into "Part".
    std::string name = part->name();
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    part->SetName(name);
    engine::Transform* t = part->transform();
    if (root_) t->SetParent(root_.get(), false);
    const auto& areas = SceneCommunityMrg::Instance().PartAreas;
    // The box centre is a world position, so it is set after the parenting. An area without a box
    // stays where its prefab puts it under the root.
    if (auto box = areas.find(areaId); box != areas.end()) t->SetPosition(box->second.center);
    part->SetActive(false);
    areaTransDic[areaId] = t;
    areaLoadOrder.push_back(areaId);
    for (int build : row->BuildIDList) {
        // A building has one widget even if two areas list it; the first area loaded keeps it.
        if (exCom_Build1Dic.contains(build)) continue;
        engine::Transform* node = Find(t, BuildNodePrefix + std::to_string(build));
        if (!node) {
            Log::Error("SceneCommunityArea: no " + std::string(BuildNodePrefix) + std::to_string(build) + " in " + name,
                       LogColor::red);
            continue;
        }
        node->gameObject()->SetActive(true);
        exCom_Build1Dic[build] = std::make_unique<ExComBuild>(engine::UiRect::Ensure(node->gameObject()));
    }
    engine::Transform* contant = Find(t, "Contant");
    CameraOrthAreaContr* camera = SceneCommunityMrg::Instance().CameraContr.get();
    // World-space canvases need the scene's camera to take touches, and a prefab cannot hold a
    // reference to a camera of another object tree.
    if (contant && camera)
        for (engine::Canvas* canvas : contant->gameObject()->GetComponentsInChildren<engine::Canvas>(true))
            canvas->SetWorldCamera(camera->sCamera());
    // Taken with the part's hidden nodes: the part is still hidden here, and a search
    // that skipped them would find no stand point at all.
    if (engine::Transform* points = Find(t, "Contant/_PlayerPoint"))
        for (engine::Transform* point : points->gameObject()->GetComponentsInChildren<engine::Transform>(true))
            if (point != points) playerStandPointList.emplace_back(point);
}

void SceneCommunityArea::Wire(engine::Transform* contant, engine::Transform* area0) {
    // Guards against adding the click listeners twice, which would open a pop-up twice per click.
    // `DeInit` clears the flag, so a newly installed scene is wired again.
    if (wired_) return;
    wired_ = true;
    peddler.Bind(contant);
    button_MoppingUP = FindComponent<engine::Button>(contant, "Canvas_UI/Button_MoppingUP");
    if (button_MoppingUP) button_MoppingUP->onClick().AddListener(this, &SceneCommunityArea::OnClickMoppingUP);
    recTrans_LockMopping = FindRect(contant, "Canvas_UI/Button_MoppingUP/_LockMopping");
    button_Store = FindComponent<engine::Button>(contant, "Canvas_UI/Button_Store");
    if (button_Store) button_Store->onClick().AddListener(this, &SceneCommunityArea::OnClickStoreUP);
    button_Shop = FindComponent<engine::Button>(contant, "Canvas_UI/Button_Shop");
    if (button_Shop) {
        button_Shop->onClick().RemoveAllListeners();
        button_Shop->onClick().AddListener(this, &SceneCommunityArea::OnClickShop);
    }
    recTrans_Shop_State_Tip = FindRect(contant, "Canvas_UI/Button_Shop/Image_Static/_State_Tip");
    button_GM = FindComponent<engine::Button>(contant, "Canvas_UI/Button_GM");
    if (button_GM) {
        button_GM->gameObject()->SetActive(ProjectStreamConfig::projectStreamData().IsGM);
#ifdef HD_DEVELOPER_PANEL
        button_GM->onClick().AddListener(this, &SceneCommunityArea::OnClickGM);
#endif
    }
    // The house pieces are sorted by name prefix and hidden here; `RefreshHouse` shows the ones
    // reached. Other children keep their state. The whole node name is the key, so it must equal
    // the `FitmentUnlock` text of the house table.
    if (engine::Transform* scene = Find(area0, "Node_House/Node_BuildingScene"))
        for (engine::Transform* child : scene->children()) {
            engine::SceneObject* obj = child->gameObject();
            const std::string& name = obj->name();
            if (StartsWith(name, "Fitment_")) _unlockAtrbObjDic[name] = obj;
            else if (StartsWith(name, "Floor_")) _unlockFloorDic[name] = obj;
            else continue;
            obj->SetActive(false);
        }
}

void SceneCommunityArea::Show() {
    // Areas may have been unlocked while the scene was hidden, when the unlock message has no
    // handler here. Loading comes first because `SetArea` skips a part that is not loaded, and
    // because the parts bring the stand points that `PlaceRoles` uses.
    for (int area : UnlockAreaList()) LoadArea(area);
    for (int area : areaLoadOrder) SetArea(area);
    PlaceRoles();
    // Dropping the handler before adding it keeps a single registration when `Show` runs twice
    // without a `Close` between; the `Listen` pair below does the same.
    MsgManager::Instance().UnRegister(BattleMsg::CommunityAreaUnlock, areaUnlockHandler);
    MsgManager::Instance().Register(BattleMsg::CommunityAreaUnlock, areaUnlockHandler);
    ShowAt(recTrans_LockMopping, !OpenFuncManager::Instance().IsFuncOpen(moppingFuncID));
    RefreshHouse();
    peddler.Refresh();
    RefreshShopTip();
    Listen(false);
    Listen(true);
}

void SceneCommunityArea::Listen(bool on) {
    MsgManager& bus = MsgManager::Instance();
    // Points at the member handlers, so that the handler taken off the bus is the same one that
    // was put on it.
    const std::pair<int, const MsgManager::Handler*> handlers[] = {{BattleMsg::SellGoodsShow, &sellGoodsShowHandler},
                                                                   {BattleMsg::EndSellGoods, &endSellGoodsHandler},
                                                                   {BattleMsg::ShopGoodsRedRefresh, &shopRedHandler}};
    for (const auto& [id, handler] : handlers) {
        if (on) bus.Register(id, *handler);
        else bus.UnRegister(id, *handler);
    }
}

void SceneCommunityArea::SetArea(int areaId) {
    // The unlock record decides, not the load: a loaded part stays hidden until its area is in the
    // list. An area whose row names no buildings is not shown either.
    if (!Contains(UnlockAreaList(), areaId)) return;
    const CommunityAreaConfig* row = CommunityAreaConfig::GetConfigByID(areaId);
    auto part = areaTransDic.find(areaId);
    if (!row || row->BuildIDList.empty() || part == areaTransDic.end() || !part->second) return;
    part->second->gameObject()->SetActive(true);
    for (int build : row->BuildIDList) {
        auto widget = exCom_Build1Dic.find(build);
        if (widget == exCom_Build1Dic.end()) continue;
        widget->second->SetExCom(build);
        const auto close = engine::Delegate<void()>::Bind(widget->second.get(), &ExComBuild::CloseExCom);
        // `SetArea` runs at each `Show`, so the old entry is removed before the new one is added;
        // otherwise `Close` would close the widget once per earlier showing.
        CloseExCom_Build.Remove(close);
        CloseExCom_Build.Add(close);
    }
}

void SceneCommunityArea::PlaceRoles() {
    // This must be a copy, since the draw below erases from it and the character record has to
    // stay whole.
    randomUnlockPlayerIdList = CharacterManager::Instance().UnlockedList;
    for (const auto& model : showPlayerObjList)
        if (model) model->SetActive(false);
    showPlayerObjList.clear();
    randomPointList.clear();
    for (const auto& point : playerStandPointList)
        if (point) randomPointList.push_back(point);
    // The shorter list sets the number of draws, so neither runs empty: five roles and three
    // points place three roles, and two roles on three points leave one point free.
    const std::size_t n = std::min(randomUnlockPlayerIdList.size(), randomPointList.size());
    CharacterManager& roles = CharacterManager::Instance();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Ref<engine::Transform> point;
        TakeRandom(randomPointList, point);
        int role = 0;
        TakeRandom(randomUnlockPlayerIdList, role);
        engine::SceneObject* model = nullptr;
        // A model is loaded once per role and then moved from point to point. A cached reference
        // that has become null counts as missing and is loaded anew.
        if (auto cached = playerObjDic.find(role); cached != playerObjDic.end()) model = cached->second.get();
        if (!model) {
            model = RsLoadManager::Instance().Get(roles.GetPlayerCharacterPrefabPath(role, false, true, true));
            // The role and the point are already drawn, so a model that fails to load leaves its
            // point empty for this round.
            if (!model) continue;
            playerObjDic[role] = model;
        }
        model->SetActive(true);
        showPlayerObjList.emplace_back(model);
        EngineHelper::AddChildNodeToParentNode(point.get(), model->transform());
    }
}

void SceneCommunityArea::RefreshHouse() {
    const int level = HouseManager::Instance().GetHouseLevel();
    for (const HouseConfig* row : HouseConfig::ConfigList()) {
        // Stopping here relies on the table being sorted by rising ID. At level 3 the rows 1 to 3
        // are applied and row 4 ends the loop. Pieces are only switched on, never off.
        if (row->ID > level) break;
        if (row->FitmentUnlock.empty()) continue;
        // A row with a nonzero `Unlock` names a floor, one with zero a fitting.
        const auto& objects = row->Unlock != 0 ? _unlockFloorDic : _unlockAtrbObjDic;
        if (auto found = objects.find(row->FitmentUnlock); found != objects.end() && found->second)
            found->second->SetActive(true);
    }
}

void SceneCommunityArea::RefreshShopTip() {
    const AccountManager& account = AccountManager::Instance();
    const bool tip = MonthlyCardManager::Instance().IsMainRed() || account.CanClaimFreeDiamond() ||
                     account.CanClaimFreeDiamond2();
    ShowAt(recTrans_Shop_State_Tip, tip);
}

void SceneCommunityArea::OnAreaUnlock(MsgArgs* args) {
    // A message without arguments is taken as area 0. The area must already be in the unlock
    // record when the message is sent, or `SetArea` leaves its part hidden.
    const int area = args ? args->Get<int>(0) : 0;
    LoadArea(area);
    SetArea(area);
    SceneCommunityMrg& scene = SceneCommunityMrg::Instance();
    // The camera's move area has to take in the new part before the glide to it starts.
    scene.RefreshCommunityAreaSize();
    auto part = areaTransDic.find(area);
    if (part != areaTransDic.end() && part->second)
        if (CameraOrthAreaContr* camera = scene.CameraContr.get())
            camera->LerpTo(part->second->position(), CommonData::Current().CamMoveSpeed, SceneCommunityMrg::MoveMinDistance,
                           true, [] { AccountManager::Instance().ShowScore(); });
    // The new part may have brought stand points, so the roles are spread again over all of them.
    PlaceRoles();
}

void SceneCommunityArea::Close() {
    Listen(false);
    peddler.StopTick();
    CharacterManager::Instance().CurSelectBattlePosIndex = -1;
    // The entries stay in the delegate after the call; the next `SetArea` replaces them.
    CloseExCom_Build.Invoke();
    MsgManager::Instance().UnRegister(BattleMsg::CommunityAreaUnlock, areaUnlockHandler);
}

void SceneCommunityArea::DeInit() {
    // At shutdown the message bus may be gone already, and asking for its instance would create it
    // again.
    if (MsgManager::HasInstance()) {
        Listen(false);
        MsgManager::Instance().UnRegister(BattleMsg::CommunityAreaUnlock, areaUnlockHandler);
    }
    peddler.StopTick();
    // The delegate's entries point at the widgets, so it is emptied before the widgets are
    // destroyed on the next line.
    CloseExCom_Build.Clear();
    exCom_Build1Dic.clear();
    // Only references are dropped here. The parts hang under the scene root and go when
    // `SceneCommunityMrg::UnInstall` destroys it, right after this call.
    areaTransDic.clear();
    areaLoadOrder.clear();
    playerStandPointList.clear();
    randomPointList.clear();
    randomUnlockPlayerIdList.clear();
    for (auto& [role, model] : playerObjDic)
        if (model) RsLoadManagerSystem::Destroy(model.get());
    playerObjDic.clear();
    showPlayerObjList.clear();
    _unlockFloorDic.clear();
    _unlockAtrbObjDic.clear();
    wired_ = false;
    root_ = nullptr;
}

bool SceneCommunityArea::GetBuildPos(int buildId, engine::Vector3& pos) const {
    auto widget = exCom_Build1Dic.find(buildId);
    if (widget == exCom_Build1Dic.end() || !widget->second->recTrans) {
        pos = {};
        return false;
    }
    pos = widget->second->recTrans->position();
    return true;
}

void SceneCommunityArea::OnClickMoppingUP() { UIManager::Instance().ShowOrLog(MoppingPopupPath, "SceneCommunityArea"); }
void SceneCommunityArea::OnClickStoreUP() { UIManager::Instance().ShowOrLog(LevelChildPath, "SceneCommunityArea"); }
void SceneCommunityArea::OnClickShop() { UIManager::Instance().ShowOrLog(NewShopPath, "SceneCommunityArea"); }
void SceneCommunityArea::OnClickGM() { GUITest::IsGM() = true; }

HD_SINGLETON_INSTANTIATE(SceneCommunityArea);
