#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/ActivityGachaDraw.h"
#include "screens/activities/ExComCombinationActivityGachaProgressRewardItem.h"

struct GachaByTotalTimesConfig;
namespace NuvoFramework::Persistent {
struct GachaByTotalTimes;
}

/// What the wheel-slot and fruit-slot tabs share: the draw buttons and their draw, the
/// draw milestones on their bar, the total of draws, the gift-pack button, and the board
/// sequence that lands on each result before the reveal. The board itself is each tab's.
class ActivitySlotTab : public ActivityGachaDraw {
public:
    static constexpr const char* TipsPop = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
    static constexpr const char* GiftPackPop =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityPurchasePackagePopUP";
    static constexpr const char* LandSound = "Get_Reward";
    static constexpr const char* LandVfx = "Prefabs/Vfx/Vfx_CombinationActivityGachaUI";
    static constexpr int TotalText = 500016;
    /// Preview ids above this are drop groups.
    static constexpr int DropGroupIds = 50000;

    explicit ActivitySlotTab(engine::UiRect* root);
    virtual ~ActivitySlotTab();

    std::vector<std::unique_ptr<ExComCombinationActivityGachaProgressRewardItem>> gachaProgressRewardItemList;
    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    std::function<void()> onRefreshed;
    /// The board cell of the result being landed on, then of the last one; -1 for a result
    /// that matches no cell.
    int rewardIdx = 0;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Time;
    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::Text> text_Total;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::Button> button_GiftPack;
    engine::Ref<engine::UiRect> recTrans_GiftPackRed;
    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<engine::UiRect> recTrans_Phases;
    engine::Ref<engine::UiRect> recTrans_Bar;
    engine::Ref<engine::Image> image_BarFill;
    DrawButtons gachaButtons;

    /// Binds the activity and the container's callbacks (either may be empty) and lays the tab out.
    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  std::function<void()> onRefreshCallBack, std::function<void(bool)> onShowStopAniCallBack);
    void OnClickGacha(bool isOk);
    /// The press of draw button `idx`: settled at once, then the board lands on each result.
    void OnClickGacha(int idx);
    void RefreshGacha();
    /// The press of the container's hit zone: skips the board to the reveal.
    void OnClickStopAni();
    /// A press of the gift-pack button, as the player's.
    void ClickButtonGachaGiftPack();
    void Update();
    void CloseExCom();
    /// Stops the board's routines and the reveal.
    virtual void StopGachaAnimation() = 0;
    /// The board's idle look after a sequence.
    virtual void ResetRewardUI() = 0;

    /// The first preview cell a result (id, count) lands on, -1 for none: a drop-group cell
    /// by its contents at the same position, another by id and count, a role cell also by
    /// the role's fragments worth the cell's cards.
    static int FindRewardIdx(const ActivityGachaConfig& row, int id, int count);

protected:
    virtual int TipsKind() const = 0;
    /// Lays the board out for the preview row.
    virtual void SetBoard(const ActivityGachaConfig& row,
                          const NuvoFramework::Persistent::GachaByTotalTimes& gacha) = 0;
    virtual void ShowPity(const NuvoFramework::Persistent::GachaByTotalTimes& gacha,
                          const GachaByTotalTimesConfig& config, const std::string& roleName) = 0;
    /// Starts the board's routines after a draw.
    virtual void StartBoard() = 0;
    /// The close of the final list.
    virtual void OnListClosed() = 0;
    /// One landing on cell `idx`.
    virtual engine::Routine PlayGachaAnimation2(int idx) = 0;
    virtual engine::UiRect* CellRoot(int idx) const = 0;
    virtual void AddCellHit(int idx) = 0;
    /// Ends the board's routines from the sequence itself, which then goes on to the reveal.
    virtual void EndBoard() = 0;
    /// Whether the board returns to idle before the reveal (the wheel) or after it.
    virtual bool ResetsBeforeReveal() const = 0;

    /// The board sequence: each result landed on in turn, then the reveal.
    engine::Routine PlayGachaAnimation();
    /// The landing's sound and effect on the cell at `rewardIdx`.
    void PlayLanding();
    /// Plays the sound effect `name` once, beside any other.
    static void PlaySound(const char* name);
    void StartShowGachaResult();
    const ActivityGachaConfig* Row() const;
    NuvoFramework::Persistent::GachaByTotalTimes* Gacha() const;

    /// A cell widget over each of the board's first children, in child order.
    template <class Cell, std::size_t N>
    static void BindCells(engine::Transform* board, std::array<std::unique_ptr<Cell>, N>& cells) {
        for (int i = 0; board && i < static_cast<int>(N) && i < board->childCount(); ++i)
            if (auto* cell = dynamic_cast<engine::UiRect*>(board->GetChild(i)))
                cells[static_cast<std::size_t>(i)] = std::make_unique<Cell>(cell);
    }

private:
    void SetGacha();
    /// Runs `then` once the milestones' container has a width.
    void WhenLaidOut(std::function<void(float width)> then);
};
