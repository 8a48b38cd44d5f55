#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StageConfig.h"
#include "data/BaseFuncManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/DropGroupDicPure.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The main chapters' progress and the wandering trader's three offers. Times are the
/// game clock in seconds.
struct MainLevelLocalData : LocalDataRecord<MainLevelLocalData> {
    using Self = MainLevelLocalData;
    /// The next stage to play; every smaller id is complete. -1: main levels not started.
    int currentStage = 100001;
    /// Recorded stage clears.
    int LevelNum = 0;
    /// When the next goods offer may start.
    std::int64_t NextSellGoodsTime = 0;
    /// End of the running goods offer; 0: none running.
    std::int64_t SellGoodsEndTime = 0;
    /// The older single-goods offer (item id and count), moved into `SellGoodsDic` on upgrade.
    int SellGoodsDropID = 0;
    int SellGoodsDropNum = 0;
    /// The running goods offer: item id to count.
    std::map<int, int> SellGoodsDic;
    int TodayBuyGoodsNum = 0;
    std::int64_t NextSellWoodsTime = 0;
    /// 0: no wood offer running.
    std::int64_t SellWoodsEndTime = 0;
    int TodayBuyWoodsNum = 0;
    /// Negative: never set.
    std::int64_t NextSellFragTime = -1;
    /// 0: no fragment offer running.
    std::int64_t SellFragEndTime = 0;
    /// The role whose fragments the fragment offers work toward; -1: none.
    int SellPlayerID = -1;
    int TodayBuyFragNum = 0;
    /// The running fragment offer's item and count.
    int SellFragNorItemID = 0;
    int SellFragNorItemNum = 0;
    /// Fragment offers claimed toward `SellPlayerID`.
    int SellFragSumCount = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(currentStage), HD_JSON_FIELD(LevelNum), HD_JSON_FIELD(NextSellGoodsTime),
                   HD_JSON_FIELD(SellGoodsEndTime), HD_JSON_FIELD(SellGoodsDropID), HD_JSON_FIELD(SellGoodsDropNum),
                   HD_JSON_FIELD(SellGoodsDic), HD_JSON_FIELD(TodayBuyGoodsNum), HD_JSON_FIELD(NextSellWoodsTime),
                   HD_JSON_FIELD(SellWoodsEndTime), HD_JSON_FIELD(TodayBuyWoodsNum), HD_JSON_FIELD(NextSellFragTime),
                   HD_JSON_FIELD(SellFragEndTime), HD_JSON_FIELD(SellPlayerID), HD_JSON_FIELD(TodayBuyFragNum),
                   HD_JSON_FIELD(SellFragNorItemID), HD_JSON_FIELD(SellFragNorItemNum),
                   HD_JSON_FIELD(SellFragSumCount))
};

/// The main chapters: groups the stage table into chapters, records won stages with
/// every side effect a clear has, answers which stages are unlocked or complete, builds
/// the sweep pools and runs the trader's goods, wood and fragment offers on the main
/// menu. Progress is one number, the next stage to play; nothing is kept per stage.
/// Main thread only.
class MainLevelManager : public BaseFuncManager<MainLevelManager, MainLevelLocalData> {
public:
    static constexpr int FUNC_ID = 100;
    /// Stands for "no stage" in callers; its clear is never recorded.
    static constexpr int NoStage = 999999;
    /// Attribution tokens sent when the current stage reaches 100002 and 100302, one
    /// per platform; a build may set its own before start-up.
    static inline std::string Stage100002Token = "zml201";
    static inline std::string Stage100002TokenIOS = "zml202";
    static inline std::string Stage100302Token = "zml301";
    static inline std::string Stage100302TokenIOS = "zml302";

    /// The stage the level screens chose; this manager never reads it.
    int choosedLevelID = 0;
    /// Chapter of the current stage.
    int curChapter = 0;
    /// 0-based position of the current stage in its chapter.
    int curIndex = 0;
    /// Row of the current stage; null when the table lacks it.
    StageConfig* curStageConfig = nullptr;
    /// Chapter to its rows in table order, built by `Install`.
    std::map<int, std::vector<StageConfig*>> StagePharsedData;
    /// Scratch for drop expansion; empty between uses.
    ItemManager::ItemCountDic tempDic;
    int sellGoodsOpenFuncID = 114;
    int sellWoodsOpenFuncID = 123;
    int sellFragOpenFuncID = 124;
    /// While feature `addSpeedUnlockFuncID` is open the account holds the speed-up buff.
    int addSpeedUnlockFuncID = 139;
    int addSpeedComBuffID = 118;
    bool isOpenSellGoodsFunc = false;
    bool isOpenSellWoodsFunc = false;
    bool isOpenSellFragFunc = false;
    /// The day-bookkeeping key of the daily purchase counters.
    std::string buyShopOther = "buyShopOther";
    /// Last stage of the last chapter before the end marker's.
    int CanComplentEndLevel = 0;
    /// The last grouped stage, whose clear is never recorded.
    int EndLevel = 0;
    /// Seconds of scaled time toward the next offer tick.
    float curTimeDown = 0;
    /// Rotating position in the current stage's `DropID` for the goods offer.
    int refreshSellGoodsDownIdx = 0;
    /// The row before the current stage in table order; null when there is none.
    StageConfig* lastPassConfig = nullptr;
    /// Sweep pools by `StageMoppingupDropGroupConfig` id; shared so that a screen's pool
    /// outlives a restart.
    std::map<int, std::shared_ptr<DropGroupDicPure>> MoppingUPRewardPurs;

    void Install() override;
    void Uninstall() override;
    /// A fresh account has not started the main levels, except the review build's.
    void FirstIniteData() override;
    void UpVersion() override;

    // Queries. Each answers 0, false or null while no record is loaded.
    int CurStage() const { return LocalData() ? LocalData()->currentStage : 0; }
    int LevelNum() const { return LocalData() ? LocalData()->LevelNum : 0; }
    int CurChapter() const { return curChapter; }
    int CurChapterIndex() const { return curIndex; }
    /// The row's `Chapter`; 0 (after the lookup's log) for an id the table lacks.
    int GetChapterID(int levelID) const;
    StageConfig* GetStageConfig(int levelID) const;
    /// 0-based position of the stage in its chapter; -1 (logged) when it is not there.
    int GetChapterIndex(int levelID) const;
    /// The row at a 0-based position of a chapter; null outside the chapters.
    StageConfig* GetChapterIndexConfig(int chapter, int index) const;
    /// "chapter-index" (100302 gives "4-2").
    std::string LevelStageName(int levelID) const;
    bool IsLevelComplete(int levelID) const { return levelID < CurStage(); }
    bool IsLevelUnlocked(int levelID) const { return levelID <= CurStage(); }
    bool IsComplentLastLevel() const { return CurStage() >= CanComplentEndLevel; }
    StageConfig* GetLastPassStage();
    /// The roles' and the traps' power together.
    std::int64_t BattlePowerAll();

    /// Records a won stage: the next stage (or chapter) becomes current, the record is
    /// written before it returns, then the tasks, traps and bus hear of it and a cloud
    /// upload is requested. A replay, `NoStage` and the end marker change nothing.
    void FinishLevel(int levelID);

    /// The sweep pool for the player's progress; null (logged) without one.
    std::shared_ptr<DropGroupDicPure> CurMoppingDropPur();
    /// The pool of one sweep row, rebuilt from the row at every call so pity never
    /// carries over between sweeps; null (logged "扫荡报错") when the row is missing.
    std::shared_ptr<DropGroupDicPure> MoppingPur(int configID);

    // The trader's offers: feature open, today's count below the maximum, one running.
    bool IsCanSellGoods() const;
    bool IsCanSellWoods() const;
    bool IsCanSellFrag() const;
    void BuySellGoods();
    void BuySellWoods();
    void BuySellFrag();
    void BuySellFragNorAdd();
    /// The fragment offers start over toward the first locked role that still lacks
    /// its unlock fragments.
    void RefreshBuySellFrag();
    void EndSellGoods();
    void EndSellWoods();
    void EndSellFrag();

    /// Once after every manager is installed: the speed-up buff, the offer flags and
    /// the daily reset, then the offer tick starts.
    void DataInstallEnd();
    /// The daily purchase counters go back to 0.
    void OnRefreshNewDay();
    /// Every frame: the offers are looked at once per second of scaled time.
    void OnUpdate();

private:
    struct Offer;
    static const Offer& Goods();
    static const Offer& Woods();
    static const Offer& Frag();
    void UpdateOffer(const Offer& offer);
    void EndOffer(const Offer& offer);
    void StartSellGoods();
    void StartSellWoods();
    void StartSellFrag();
    void FillSellGoods(const StageConfig& stage);
    void RefreshLastPass();
    /// The row that becomes current: `currentStage`'s, or the first stage's before any.
    void SetCurrentStageCache();
    void SendAttribution(int stage) const;
    void OnSellGoodsOpenFunc(MsgArgs* msg);
    void OnSellWoodsOpenFunc(MsgArgs* msg);
    void OnSellFragOpenFunc(MsgArgs* msg);
    void OnOpenFunUnlockAddSpeed(MsgArgs* msg);
    void Listen(MsgManager::Handler& handler, bool on);
    MainLevelLocalData& Data();

    engine::HandlerKey installEndKey{};
    engine::HandlerKey updateKey{};
    engine::HandlerKey newDayKey{};
    bool installEndSubscribed = false;
    bool running = false;
    std::vector<const MsgManager::Handler*> listening;
    MsgManager::Handler sellGoodsHandler = MsgManager::MsgDelegate::Bind(this, &MainLevelManager::OnSellGoodsOpenFunc);
    MsgManager::Handler sellWoodsHandler = MsgManager::MsgDelegate::Bind(this, &MainLevelManager::OnSellWoodsOpenFunc);
    MsgManager::Handler sellFragHandler = MsgManager::MsgDelegate::Bind(this, &MainLevelManager::OnSellFragOpenFunc);
    MsgManager::Handler addSpeedHandler =
        MsgManager::MsgDelegate::Bind(this, &MainLevelManager::OnOpenFunUnlockAddSpeed);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MainLevelLocalData;
using NuvoFramework::Persistent::MainLevelManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::MainLevelManager);
