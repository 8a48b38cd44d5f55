#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/community/ExComArrayRoleInfo.h"
#include "ui/widgets/ExObj/ExObjMoneyBtn.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct HouseConfig;

/// The house tab: the house with its floors, fitment pieces and the roles on the floors,
/// its hit points and fitment buffs, and the button that buys house experience with
/// bricks. A level-up that reaches a new piece drops it into place and presents it in
/// `UIHoseLevelup2nd`. Stays loaded between shows and redraws all on each.
class UIHoseLevelup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/House/Canvas_HoseLevelup";
    static constexpr const char* NewPiecePath = "Prefabs/UI/House/Canvas_HoseLevelup2nd";
    static constexpr const char* PartsPath = "Prefabs/UI/House/Canvas_HouseParts";
    static constexpr const char* BuyPopupToShopPath = "Prefabs/UI/Shop/Canvas_BuyPopupToShop";
    static constexpr int FloorCount = 6;
    static constexpr int BuffRows = 3;
    static constexpr int TrapPictures = 5;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int curLevel = 1;
    const HouseConfig* curConfig = nullptr;
    /// None at level 1.
    const HouseConfig* lastConfig = nullptr;
    std::map<std::string, engine::Ref<engine::SceneObject>> unlockFloorDic;
    std::map<std::string, engine::Ref<engine::SceneObject>> unlockAtrbObjDic;
    float barValue = 0;
    float barMax = 1;

    engine::Ref<engine::Text> text_AttNumHP;
    engine::Ref<engine::Button> button_FitemtInfo;
    engine::Ref<engine::UiRect> recTrans_MaxLabel;
    engine::Ref<engine::UiRect> recTrans_WoodNumPoster;
    engine::Ref<engine::Image> image_Wood;
    engine::Ref<engine::Text> text_WoodNum;
    std::unique_ptr<ExObjMoneyBtn> exObj_MoneyBtn;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::Text> text_Progress;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::UiRect> recTrans_RoomTower;
    engine::Ref<engine::ParticleSystem> vfx_Unlock;
    engine::Ref<engine::UiRect> recTrans_Traps;
    engine::Ref<engine::Image> image_Actor06;
    std::array<engine::Ref<engine::Text>, BuffRows> text_AttNames;
    std::array<engine::Ref<engine::Text>, BuffRows> text_AttNums;
    std::array<engine::Ref<engine::UiRect>, FloorCount> recTrans_LockFloors;
    std::array<engine::Ref<engine::Text>, FloorCount> text_Conditions;
    std::array<std::unique_ptr<ExComArrayRoleInfo>, FloorCount> exCom_ArrayRoleInfos;
    std::array<engine::Ref<engine::Image>, TrapPictures> image_Traps;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh(bool withLevelupEffects);
    void OnClickBuyExp();
    void OnClickFitmentInfo();
    /// The trap pictures by the placed traps; nothing here calls it.
    void RefreshTrapConfigData();
    void ExitUI();

private:
    void SetUIType();
    void ReadConfigs();
    void RefreshBricks(int = 0, int = 0);
    void ShowReachedPieces();
    void ShowFloor(int floor);
    void PresentNewPiece();
    void DropIn(engine::SceneObject* piece, bool floor);
    void SetBar(float value, float max);
    void SetProgressText(float value, float max);
    void RollBar(float target, std::function<void()> done);
    void RestartEffect();

    ItemManager::ItemListener::Handler brickListener_ = ItemManager::ItemListener::Bind(this, &UIHoseLevelup::RefreshBricks);
};
