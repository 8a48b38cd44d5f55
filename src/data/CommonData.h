/*
 * Declares the tuning values with their defaults as member initializers, and the loader that can
 * replace them at start. A newly made object is thus complete without any file, and the JSON text
 * only overrides the members it names. Code reads the values through Current or Instance, while
 * LoadConfig swaps in a new object instead of editing the one in use. Values read before the load
 * has finished are the ones from before it.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/json/JsonValueTypes.h"
#include "data/persistence/RecordFields.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/OrderedMap.h"

/// The global tuning values: starting items, timers, limits, costs, animation constants
/// and feature switches. "ConfigData/CommonData.bin" is plain JSON over these
/// constructor values, so the file lists only what differs. Main thread only; read
/// from workers only while the records load, after it was set.
class CommonData {
public:
    using Self = CommonData;
    template <class K, class V>
    using Dictionary = NuvoFramework::OrderedMap<K, V>;

    // The base name only; LoadConfig puts the directory before it and the file extension after it.
    static constexpr const char* FileName = "CommonData";

    /// The object read at the last start; the constructor values until a file was read.
    /// Never part of the JSON.
    static std::shared_ptr<CommonData> Instance;
    /// `Instance`, or the constructor values where a test dropped it.
    static const CommonData& Current();

    /// Reads the tuning file from the data root into `Instance`. A file that is missing
    /// or unreadable keeps the object there, after a log line.
    static engine::Routine LoadConfig();

    int LargeNumberKeepBit = 1;
    // Key 100 starts with the value 500. The initializer can call Dic although it is declared
    // further down, because member initializers are compiled as if the class were already
    // complete.
    Dictionary<int, int> DefuatItem = Dic<int>({{100, 500}});
    // Stays true when the first load finds no readable file; a file has to write false to turn it
    // off.
    bool IsShowDebug = true;
    float HousePowerCoefficient = 1;
    float UIMaskAphle = 0.78f;
    float ProEndTime = 0.25f;
    float UnlockFuncFlyTime = 0.4f;
    int HouseInitHP = 200;
    int VideoBuyPhy = 30;
    int VideoBuyPhyMax = 10;
    int VideoBuySweeps = 5;
    int VideoBuySweepsMax = 10;
    int SweepsNum = 10;
    int SweepsCost = 1;
    int SweepsByPhysicalCost = 1;
    int SweepsMaxItem = 3;
    float CamMoveSpeed = 1.2f;
    int SellGoodsTime = 300;
    float SellGoodsMoveEndTime = 6;
    float SellGoodsIdleTime = 30;
    int SellGoodsRefreshTime = 300;
    float SellGoodsAniTimeScale = 1.5f;
    int MaxBuySellGoodsNum = 10;
    int SellGoodsRewardTimes = 4;
    int SellWoodsTime = 300;
    int SellWoodsRefreshTime = 300;
    int MaxBuySellWoodsNum = 10;
    int SellFragTime = 360;
    int SellFragRefreshTime = 360;
    int MaxBuySellFragNum = 10;
    std::vector<int> GooseRocRefreshTimeList{360, 720, 720};
    float GooseRocOtherProb = 0.2f;
    int GooseRocOtherCount = 2;
    float GooseRocWalkTime = 2.5f;
    int WoodsIniteContent = 200;
    int WoodsDoubleSpeedTime = 200;
    int TurntableFreeMaxCount = 3;
    int TurntableVideoMaxCount = 3;
    int TurntableMainLevelMaxCount = 3;
    int TurntableMaxEmptyTurn = 15;
    int TurntableMinEmptyTurn = 8;
    float TurntablebMaxSpeed = 720;
    float TurntableAddSpeedRota = 0.2f;
    float TurntableDelSpeedRota = 0.3f;
    float QihuoPointSpace = 53.275f;
    // A float, unlike QihuoLimitTime beside it, so integer arithmetic with it becomes floating
    // point.
    float QihuoLimitCount = 3;
    int QihuoLimitTime = 30;
    bool IsHideQihuoFunc = true;
    bool IsHideSuanmingFunc = true;
    int SunmingfreeCount = 3;
    int SunmingfreeTime = 30;
    int SunmingvideoCount = 3;
    int SunmingvideoTime = 40;
    int TowerResetNum = 10;
    int TowerVideoResetCount = 3;
    int TowerFreeResetCount = 0;
    int MinerHouseBuffID = 100;
    float MinerHouseBuffProba = 0.3f;
    int MinerChallengeMaxCount = 5;
    int GuildCharacterUni = 1;
    float GuildCharacterSpeed = 0.1f;
    int SkillEvolutionGuideId = 300010;
    int MainTaskFuncOpenID = 130;
    int WheelSlotAni_Round = 5;
    float WheelSlotAni_T = 2;
    float FruitSlotAni_T1 = 2;
    int FruitSlotAni_S1 = 2;
    float FruitSlotAni_T2 = 3;
    int FruitSlotAni_S2 = 1;
    float FruitSlotAni_Step = 0.5f;
    int MainHouseDefensiveMin = 1;
    int MinerHouseDefensiveMin = 1;
    int DebuffInstanceHouseDefensiveMin = 1;
    int ExpeditionInstanceHouseDefensiveMin = 1;
    float SkillCommonCd = 5;
    engine::Vector2 HouseAddHpVfxPos{0, 0};
    engine::Vector2 HouseHurtHpVfxPos{0, 0};
    float EnemyDiMaxPosY = -6;
    float RopeStarDis = 28;
    float RopeStarMoveTime = 0.5f;
    float RopeEndMoveTime = 0.5f;
    float PropDownMaxY = 0;
    // Both point limits are negative, so the maximum is the one nearer to zero: -7 lies above -14.
    // Keep that order when changing either.
    float PropDownPointMaxY = -7;
    float PropDownPointMinY = -14;
    float PropDownAniSpeed = 0.0002f;
    float PropFlyAniSpeed = 0.0002f;
    float GuideSkillDamaCD = 0;
    float GuideSkillXiahaiCD = 15;
    float InitSkillRotaCD = 0.5f;
    float SoldierDisplayTime = 1;
    float SusccessUIDelay = 1.5f;
    float EnemyDiePropProb = 0.2f;
    float PropStayMaxTime = 5;
    float PropStayFlashTime = 3;
    engine::Vector2 MoveLineMax{17, 45};
    // The whole number 1 is accepted in this float list because it is a constant that float holds
    // exactly. An int variable in its place would be a narrowing error.
    std::vector<float> GameAddSpeedArr{1, 1.5f, 2.5f};
    // The keys run from -1 to 3, so the map also has an entry below zero. The value type is
    // spelled out because nested braces give the compiler nothing to deduce it from.
    Dictionary<int, float> NorCDBaseDic = Dic<float>({{-1, 100}, {0, 100}, {1, 100}, {2, 100}, {3, 100}});
    int CoinExplodeNum = 10;
    float CoinExplodeRange = 1;
    float CoinExplodeTime = 0.5f;
    float CoinSecondsTime = 0.3f;
    float CoinExplodeFly = 0.5f;
    int DiamondsExplodeNum = 10;
    float DiamondsExplodeRange = 1;
    float DiamondsExplodeTime = 0.5f;
    float DiamondsSecondsTime = 0.3f;
    float DiamondsExplodeFly = 0.5f;
    int RoleStarChangeSpace = 6;
    // The constructor with a count and a value makes four equal entries, with all four channels 0.
    // The list has its full length even before a file supplies colours.
    std::vector<engine::Color> StarColor = std::vector<engine::Color>(4, engine::Color{0, 0, 0, 0});
    int UpMaxFrag = 5;
    int MaxPassiveLevel = 3;
    float EvolutionAttackTimes = 1;
    float EvolutionAttackSpeedTimes = 0.5f;
    int MaxLevelItemDisplay = 101008;
    bool IsHidePowerUpAdsFunc = true;
    int Build5_FixRewardCrystal = 100;
    int Build5_FixADNumber = 4;
    // This and the next member are 64-bit while their neighbours are int, so storing them in an
    // int narrows the value.
    std::int64_t Build5_TipsADTime = 800;
    std::int64_t Build5_ShowMax = 300;
    int MaxPhys_AutoRecover = 100;
    float Phys_AutoRecoverTimer = 90;
    int Phys_AutoRecoverNum = 1;
    int RecruitMinQuality = 4;
    int MulitpRecruitNum = 10;
    int ProjectRecruitNum = 40;
    // Nothing ties this to RecruitMinQuality, which also starts at 4. A file that changes one
    // leaves the other alone.
    int RecruitQualityProject = 4;
    int RecruitSingleCost = 200;
    float RecruitDiscount = 0.9f;
    int RecruitSingleCostItem = 1;
    Dictionary<int, int> NorChouKaIDs = Dic<int>({{1, 1002}, {2, 1000}, {100, 1004}});
    // Differs from NorChouKaIDs in two of three keys: key 1 gives 1002 in both, key 2 gives 1001
    // instead of 1000, and key 100 gives 1005 instead of 1004.
    Dictionary<int, int> ProjectChoukaIDs = Dic<int>({{1, 1002}, {2, 1001}, {100, 1005}});
    std::int64_t Shop_ADChoukaSingleMaxNum = 9;
    std::int64_t Shop_GoodsAutoRefreshTimer = 60;
    int Shop_GoodsRefreshCount = 6;
    int Shop_GemAutoRefreshaNum = 3;
    Dictionary<int, int> ShopHuojiaMaxDic = Dic<int>({{50101, 2}, {50102, 2}});
    int ShopBlessingBagNeedCount = 3;
    int GetBlessingBagMaxCount = 3;
    std::int64_t RecruitOneDam = 100;
    float RecruitAddPro = 2;
    int FreeRecruit1ID = 2004;
    int FreeRecruit1Num = 10;
    int FreeRecruit2ID = 2003;
    int FreeRecruit2Num = 10;
    int FreeRecruit3ID = 2002;
    int FreeRecruit3Num = 10;
    int SkipAdsDiamondCost = 100;
    int TotalFreeAdTimes = 60;
    int TotalWatchAdTimes = 60;
    // Two numbers joined by "|" in one string. Loading treats it as plain text and does not check
    // its form.
    std::string MonthlyCardDailyReward = "101|500";
    int TotalMonthlyCardClaimTimes = 30;
    int FreeDiamondNum = 50;
    int FreeDiamondNum2 = 50;
    bool IsHideAdFreeFunc = true;
    bool IsHideNewMonthlyCardFunc = true;
    int LogonPackDur = 72;
    int LogonPackDiscount = 70;
    int EvolutionProductUnlockLevel = 101301;
    int RuneGachaUnlockLevel = 101301;
    int FirstDiamondPurchaseTimes = 2;
    int ChooseAbleFragUnlockLevel = 100201;
    int TotalPurchaseChooseAbleFragTimes = 5;
    int RecommendVideoRefreshNum = 3;
    int RecommendFreeRefreshNum = 3;
    int RecommendRefreshTime = 5400;
    // This list and the next have four entries each. Loading does not compare their lengths, so a
    // file that changes one must keep them equal wherever one index reads both.
    std::vector<float> DiscountProbabilityListByQuality{0.5f, 0.5f, 0.5f, 0.5f};
    std::vector<float> DiscountValueListByQuality{0.5f, 0.5f, 0.5f, 0.5f};
    int ExpeditionRolePhysicalMax = 50;
    // Together with the next list this forms ranges by index: 1 to 3, 5 to 7 and 10 to 12. Change
    // both together so that no minimum passes its maximum.
    std::vector<int> ExpeditionSpringRecoveryMin{1, 5, 10};
    std::vector<int> ExpeditionSpringRecoveryMax{3, 7, 12};
    int ExpeditionSpringGemCost = 100;
    int ExpeditionAidPhysicalRecovery = 10;
    int ExpeditionAidGemCost = 100;
    int ExpeditionDoctorPhysicalRecoveryThreshold = 10;
    std::vector<int> ExpeditionDoctorPhysicalRecovery{10, 20};
    int ExpeditionDoctorGemCost = 100;
    int ExpeditionLevelSuccessGemCost = 100;
    std::vector<float> ExpeditionPostStationAttackAddRatio{2.2f, 2.2f, 5};
    int ExpeditionPostStationGemCost = 100;
    int ChallengeThreshold = 2;
    int ChallengeThresholdByAd = 2;

    // A value added above keeps its default whatever the file says until it also gets an entry in
    // this table.
    static const data::RecordFields<CommonData>& JsonFields();

private:
    // Static, so the member initializers can call it while the object is still being built. Keys
    // are int throughout; only the value type varies.
    template <class V>
    static Dictionary<int, V> Dic(std::initializer_list<std::pair<int, V>> pairs) {
        Dictionary<int, V> d;
        // Pairs are set in the order written, one Set call for each, so a repeated key would be
        // set twice.
        for (const auto& [k, v] : pairs) d.Set(k, v);
        return d;
    }
};
