#pragma once
#include <memory>
#include <optional>
#include <string>

#include "config/Build_BankLevelConfig.h"
#include "data/community/BankManager.h"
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
#include "ui/widgets/ExComMonthlyCardUp.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The bank's screen: the coins stored, filling on the manager's ticks with a flying
/// number each time, the output and capacity of this level and the next, the level-up,
/// the monthly-card offer that raises the output, and the single or doubled claim.
/// Opened without arguments; created once and shown again. Main thread only.
class UIBuild_Bank : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Bank/Canvas_Build_Bank";
    /// The background sprite by skin and fill quarter (0 to 3).
    static constexpr const char* BgSpritePath = "LoadImage/Commonunity/Bank/{0}_{1}";
    static constexpr const char* AnimationName = "animation";
    /// The attribution event of the third claim in the save's life, by platform.
    static constexpr const char* ThirdClaimCounter = "bank_Claim_3";
    static constexpr const char* ThirdClaimTokenIos = "zqa159";
    static constexpr const char* ThirdClaimToken = "zqa160";
    static constexpr int MonthlyCardText = 521141;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    BankLocalData* localData = nullptr;
    const Build_BankLevelConfig* curCFG = nullptr;
    float curtime = -1;
    float minRefreshTime = 0;
    /// Output per step and capacity, buffs included, as last refreshed.
    int addUpNum = 0;
    int upMaxNum = 0;
    int bgIndex = -1;

    std::optional<BuildLevelupSection<BankManager>> levelup;
    std::unique_ptr<ProductClaim> claim;
    std::unique_ptr<ExComMonthlyCardUp> exCom_MonthlyCardUp;
    ProductScreenParts::LevelTexts levelTexts;
    engine::Ref<engine::Image> image_BGMoney;
    engine::Ref<engine::SkeletonPlayer> skeleton;
    engine::Ref<engine::Text> text_ResNum;
    engine::Ref<engine::UiRect> recTrans_Producing;
    engine::Ref<engine::UiRect> recTrans_Full;
    engine::Ref<engine::UiRect> recTrans_FlyMoney;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Shows or hides the monthly-card offer and arms it.
    void SetMonthlyCard();
    void Refresh();
    void OnUpdate();
    /// Claims the store, `way` 1 once, 2 (advert) or 3 (diamonds) twice over.
    void Claim(int way);
    void OnClickReturn();

private:
    /// The full label and the background against the buffed capacity.
    void ShowFill();
    void CheckThirdClaim();
    GameDriverTick tick_;
};
