#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/Build_WoodshedLevelConfig.h"
#include "data/community/WoodshedManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/community/BuildLevelupSection.h"
#include "framework/GameDriverTick.h"
#include "screens/community/ProductClaim.h"
#include "screens/community/ProductScreenParts.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The woodshed's screen: the wood stored, filling on the manager's ticks with a flying
/// number each time, the output and capacity of this level and the next, the level-up,
/// the speed-up with the time left of a double speed, and the single or doubled claim.
/// Opened without arguments; created once and shown again. Main thread only.
class UIBuild_Woodshed : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Woodshed/Canvas_Build_Woodshed";
    static constexpr const char* AddSpeedPath = "Prefabs/UI/Community/Woodshed/Canvas_WoodshedAddSpeed";
    static constexpr const char* SpeedUpSprite = "Img_Wood001";
    static constexpr const char* NormalAnimation = "juzi";
    static constexpr const char* DoubleAnimation = "juzi_gold";
    /// `lastLeft` before anything was shown, so the first display always draws.
    static constexpr std::int64_t NothingShown = -3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    WoodshedLocalData* localData = nullptr;
    const Build_WoodshedLevelConfig* curCFG = nullptr;
    float curtime = -1;
    float minRefreshTime = 0;
    int addNum = 0;
    /// Seconds of double speed last shown.
    std::int64_t lastLeft = NothingShown;

    std::optional<BuildLevelupSection<WoodshedManager>> levelup;
    std::unique_ptr<ProductClaim> claim;
    ProductScreenParts::LevelTexts levelTexts;
    engine::Ref<engine::SkeletonPlayer> skeleton;
    engine::Ref<engine::Button> button_AdsSpeedUp;
    engine::Ref<engine::Image> image_AdsSpeedUp;
    engine::Ref<engine::UiRect> recTrans_Double;
    /// The bar of the double speed's time left: the fill of the panel's image.
    engine::Ref<engine::Image> image_Double;
    engine::Ref<engine::Text> text_TimeNum;
    engine::Ref<engine::Text> text_ResNum;
    engine::Ref<engine::UiRect> recTrans_Producing;
    engine::Ref<engine::UiRect> recTrans_Full;
    engine::Ref<engine::UiRect> recTrans_FlyWood;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    /// Shows the double speed's time left, or the speed-up button when none runs.
    void RefreshDoubleSpeed();
    void OnUpdate();
    /// Claims the store, `way` 1 once, 2 (advert) or 3 (diamonds) twice over.
    void Claim(int way);
    void OnClickSpeedUp();
    void OnClickReturn();

private:
    void ShowFull();
    void PlayAnimation(const char* name, float timeScale);
    GameDriverTick tick_;
};
