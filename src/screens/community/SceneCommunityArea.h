#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "framework/Singleton.h"
#include "screens/community/CommunityPeddler.h"
#include "screens/community/ExComBuild.h"

/// What stands on the community scene: the part of each unlocked area with its building
/// widgets, the player's roles on the areas' stand points, the house's floors and
/// fittings, the peddler and the scene's buttons. `SceneCommunityMrg` drives it. Main
/// thread only.
class SceneCommunityArea : public NuvoFramework::Singleton::Singleton<SceneCommunityArea> {
public:
    static constexpr int moppingFuncID = 101;
    static constexpr int shellGoodsFuncID = CommunityPeddler::shellGoodsFuncID;
    static constexpr const char* MoppingPopupPath = "Prefabs/UI/Mopping/Canvas_MoppingPopup";
    static constexpr const char* LevelChildPath = "Prefabs/UI/MainBattle/Canvas_LevelChild";
    static constexpr const char* NewShopPath = "Prefabs/UI/Shop/Canvas_NewShop";
    static constexpr const char* BuildNodePrefix = "Contant/ExCom_Build";

    /// Area id to its loaded part, and the ids in load order.
    std::map<int, engine::Ref<engine::Transform>> areaTransDic;
    std::vector<int> areaLoadOrder;
    /// Building id to its widget.
    std::map<int, std::unique_ptr<ExComBuild>> exCom_Build1Dic;
    /// Closes every bound widget; each is in it once.
    engine::Delegate<void()> CloseExCom_Build;
    std::vector<engine::Ref<engine::Transform>> playerStandPointList;
    std::vector<engine::Ref<engine::Transform>> randomPointList;
    std::vector<int> randomUnlockPlayerIdList;
    /// Role id to its scene model, kept for reuse.
    std::map<int, engine::Ref<engine::SceneObject>> playerObjDic;
    std::vector<engine::Ref<engine::SceneObject>> showPlayerObjList;
    std::map<std::string, engine::Ref<engine::SceneObject>> _unlockFloorDic;
    std::map<std::string, engine::Ref<engine::SceneObject>> _unlockAtrbObjDic;
    CommunityPeddler peddler;
    engine::Ref<engine::Button> button_Shop;
    engine::Ref<engine::UiRect> recTrans_Shop_State_Tip;
    engine::Ref<engine::UiRect> recTrans_LockMopping;
    engine::Ref<engine::Button> button_GM;
    engine::Ref<engine::Button> button_MoppingUP;
    engine::Ref<engine::Button> button_Store;

    /// The community record's unlocked areas, in unlock order (read live, never copied).
    static const std::vector<int>& UnlockAreaList();

    /// Loads the unlocked areas under `root` and wires area 0's shared nodes.
    void Init(engine::Transform* root);
    /// Shows the areas, widgets, roles and the rest, and listens while shown.
    void Show();
    void Close();
    /// Forgets everything loaded and destroys the placed role models.
    void DeInit();
    /// The world position of building `buildId`'s widget; false, and the origin, when it
    /// has none.
    bool GetBuildPos(int buildId, engine::Vector3& pos) const;

    void OnClickMoppingUP();
    void OnClickStoreUP();
    void OnClickShop();
    void OnClickGM();

    /// Loads the part of area `areaId` once, hidden, with its widgets.
    void LoadArea(int areaId);
    /// Shows the part of an unlocked area with buildings and binds their widgets.
    void SetArea(int areaId);
    /// Draws again which roles stand on which points.
    void PlaceRoles();
    void RefreshHouse();
    void RefreshShopTip();

private:
    void Wire(engine::Transform* contant, engine::Transform* area0);
    void OnAreaUnlock(MsgArgs* args);
    void OnSellGoodsShow(MsgArgs*) { peddler.Refresh(); }
    void OnEndSellGoods(MsgArgs*) { peddler.Leave(); }
    void OnShopRed(MsgArgs*) { RefreshShopTip(); }
    void Listen(bool on);

    engine::Ref<engine::Transform> root_;
    MsgManager::Handler areaUnlockHandler = MsgManager::MsgDelegate::Bind(this, &SceneCommunityArea::OnAreaUnlock);
    MsgManager::Handler sellGoodsShowHandler = MsgManager::MsgDelegate::Bind(this, &SceneCommunityArea::OnSellGoodsShow);
    MsgManager::Handler endSellGoodsHandler = MsgManager::MsgDelegate::Bind(this, &SceneCommunityArea::OnEndSellGoods);
    MsgManager::Handler shopRedHandler = MsgManager::MsgDelegate::Bind(this, &SceneCommunityArea::OnShopRed);
    bool wired_ = false;
};

HD_SINGLETON_EXTERN(SceneCommunityArea);
