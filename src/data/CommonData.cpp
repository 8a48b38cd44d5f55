/*
 * Holds the current tuning object and replaces it as a whole from a JSON file. LoadConfig waits
 * for the file's text, parses it into a separate CommonData and publishes that only after the
 * parse has succeeded, so readers meet either the previous object or a complete new one.
 * JsonFields supplies the table that links JSON names to members. A reset hook, registered during
 * static initialization, puts the constructor values back between tests.
 */
#include "data/CommonData.h"

#include <optional>

#include "data/json/JsonMapper.h"
#include "data/persistence/LocalDataHandle.h"
#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "resources/DocumentAccessor.h"

// Filled during static initialization, so there is an object to read before the first load. A load
// that succeeds replaces the pointer and drops this share of the old object. Code that needs the
// old values beyond that point must hold its own copy of the shared_ptr, not just a reference.
std::shared_ptr<CommonData> CommonData::Instance = std::make_shared<CommonData>();

// The result refers to the object that is current at the time of the call. It does not follow a
// later load, so callers should ask again rather than keep the reference.
const CommonData& CommonData::Current() {
    // Built on the first call, even when Instance is set, and kept until the program ends, so the
    // fallback reference does not depend on Instance.
    static const CommonData defaults;
    return Instance ? *Instance : defaults;
}

namespace {
// Each test starts from the constructor values.
const bool g_resetHooked = (engine::AddResetHook([] { CommonData::Instance = std::make_shared<CommonData>(); }), true);
}  // namespace

// There are three ways through: no text arrives, the text makes the parser throw, or it yields an
// object. Only the last one touches Instance. A caller that needs the file's values must await the
// routine to its end first. The mention of g_resetHooked merely marks that constant as used; the
// hook itself is registered earlier.
engine::Routine CommonData::LoadConfig() {
    (void)g_resetHooked;
    // The parts join to "ConfigData/CommonData.bin", a path relative to the data root. The log
    // lines below show it in this form.
    const std::string path = std::string(LocalDataHandle::m_ConfigDire) + FileName + LocalDataHandle::m_FileType;
    // The slot is shared with the callback, so it stays valid for as long as either side holds it.
    // The optional keeps two cases apart: a file that never arrived leaves it empty, while a file
    // of zero length fills it with an empty string.
    auto text = std::make_shared<std::optional<std::string>>();
    // The text comes in by reference and is parsed only after the callback has returned, so it is
    // copied into the slot.
    std::function<void(const std::string&)> received = [text](const std::string& t) { *text = t; };
    // Nothing to do here: the slot that stays empty already tells the code after the await that
    // the read failed.
    std::function<void()> missing = [] {};
    // The slot may be inspected only after this await; before it, an empty slot would just mean
    // that the read is still under way.
    co_await DocumentAccessor::ILoadStreamAsstes(path, std::move(received), std::move(missing));
    // One star reaches the optional, two reach the string. An empty file therefore passes this
    // check and is left to the parser to judge.
    if (!*text) {
        Log::Warning("CommonData: " + path + " cannot be read; the tuning values stay as they were", LogColor::red);
        co_return;
    }
    // The parse works on a separate object, so an exception halfway through leaves the values in
    // Instance as they were.
    try {
        // The new object starts from the constructor values, not from the current Instance. If one
        // load set HouseInitHP to 300 and the next file omits it, the value is 200 again. A result
        // without an object changes nothing and logs nothing.
        if (auto read = data::JsonMapper::ToObject<CommonData>(**text)) Instance = std::make_shared<CommonData>(std::move(*read));
    } catch (const data::JsonReadError& e) {
        // A value of the wrong type ends here, for example "three hundred" for HouseInitHP. The
        // whole file is then dropped, including its readable members. Only JsonReadError is
        // handled; other exceptions leave this block.
        Log::Error("CommonData: " + path + " is unreadable (" + e.what() + "); the tuning values stay as they were",
                   LogColor::red);
    }
}

// The member name doubles as the JSON name, so renaming a member also changes the key that
// existing files must use. The entries follow the order of the declarations in the header, which
// makes a missing one easy to find by comparing the two lists.
const data::RecordFields<CommonData>& CommonData::JsonFields() {
    // Built once, on the first call, and shared by later ones. Because it is static, the returned
    // reference stays valid after the function ends.
    static const data::RecordFields<CommonData> fields{
        HD_JSON_FIELD(LargeNumberKeepBit),
        HD_JSON_FIELD(DefuatItem),
        HD_JSON_FIELD(IsShowDebug),
        HD_JSON_FIELD(HousePowerCoefficient),
        HD_JSON_FIELD(UIMaskAphle),
        HD_JSON_FIELD(ProEndTime),
        HD_JSON_FIELD(UnlockFuncFlyTime),
        HD_JSON_FIELD(HouseInitHP),
        HD_JSON_FIELD(VideoBuyPhy),
        HD_JSON_FIELD(VideoBuyPhyMax),
        HD_JSON_FIELD(VideoBuySweeps),
        HD_JSON_FIELD(VideoBuySweepsMax),
        HD_JSON_FIELD(SweepsNum),
        HD_JSON_FIELD(SweepsCost),
        HD_JSON_FIELD(SweepsByPhysicalCost),
        HD_JSON_FIELD(SweepsMaxItem),
        HD_JSON_FIELD(CamMoveSpeed),
        HD_JSON_FIELD(SellGoodsTime),
        HD_JSON_FIELD(SellGoodsMoveEndTime),
        HD_JSON_FIELD(SellGoodsIdleTime),
        HD_JSON_FIELD(SellGoodsRefreshTime),
        HD_JSON_FIELD(SellGoodsAniTimeScale),
        HD_JSON_FIELD(MaxBuySellGoodsNum),
        HD_JSON_FIELD(SellGoodsRewardTimes),
        HD_JSON_FIELD(SellWoodsTime),
        HD_JSON_FIELD(SellWoodsRefreshTime),
        HD_JSON_FIELD(MaxBuySellWoodsNum),
        HD_JSON_FIELD(SellFragTime),
        HD_JSON_FIELD(SellFragRefreshTime),
        HD_JSON_FIELD(MaxBuySellFragNum),
        HD_JSON_FIELD(GooseRocRefreshTimeList),
        HD_JSON_FIELD(GooseRocOtherProb),
        HD_JSON_FIELD(GooseRocOtherCount),
        HD_JSON_FIELD(GooseRocWalkTime),
        HD_JSON_FIELD(WoodsIniteContent),
        HD_JSON_FIELD(WoodsDoubleSpeedTime),
        HD_JSON_FIELD(TurntableFreeMaxCount),
        HD_JSON_FIELD(TurntableVideoMaxCount),
        HD_JSON_FIELD(TurntableMainLevelMaxCount),
        HD_JSON_FIELD(TurntableMaxEmptyTurn),
        HD_JSON_FIELD(TurntableMinEmptyTurn),
        HD_JSON_FIELD(TurntablebMaxSpeed),
        HD_JSON_FIELD(TurntableAddSpeedRota),
        HD_JSON_FIELD(TurntableDelSpeedRota),
        HD_JSON_FIELD(QihuoPointSpace),
        HD_JSON_FIELD(QihuoLimitCount),
        HD_JSON_FIELD(QihuoLimitTime),
        HD_JSON_FIELD(IsHideQihuoFunc),
        HD_JSON_FIELD(IsHideSuanmingFunc),
        HD_JSON_FIELD(SunmingfreeCount),
        HD_JSON_FIELD(SunmingfreeTime),
        HD_JSON_FIELD(SunmingvideoCount),
        HD_JSON_FIELD(SunmingvideoTime),
        HD_JSON_FIELD(TowerResetNum),
        HD_JSON_FIELD(TowerVideoResetCount),
        HD_JSON_FIELD(TowerFreeResetCount),
        HD_JSON_FIELD(MinerHouseBuffID),
        HD_JSON_FIELD(MinerHouseBuffProba),
        HD_JSON_FIELD(MinerChallengeMaxCount),
        HD_JSON_FIELD(GuildCharacterUni),
        HD_JSON_FIELD(GuildCharacterSpeed),
        HD_JSON_FIELD(SkillEvolutionGuideId),
        HD_JSON_FIELD(MainTaskFuncOpenID),
        HD_JSON_FIELD(WheelSlotAni_Round),
        HD_JSON_FIELD(WheelSlotAni_T),
        HD_JSON_FIELD(FruitSlotAni_T1),
        HD_JSON_FIELD(FruitSlotAni_S1),
        HD_JSON_FIELD(FruitSlotAni_T2),
        HD_JSON_FIELD(FruitSlotAni_S2),
        HD_JSON_FIELD(FruitSlotAni_Step),
        HD_JSON_FIELD(MainHouseDefensiveMin),
        HD_JSON_FIELD(MinerHouseDefensiveMin),
        HD_JSON_FIELD(DebuffInstanceHouseDefensiveMin),
        HD_JSON_FIELD(ExpeditionInstanceHouseDefensiveMin),
        HD_JSON_FIELD(SkillCommonCd),
        HD_JSON_FIELD(HouseAddHpVfxPos),
        HD_JSON_FIELD(HouseHurtHpVfxPos),
        HD_JSON_FIELD(EnemyDiMaxPosY),
        HD_JSON_FIELD(RopeStarDis),
        HD_JSON_FIELD(RopeStarMoveTime),
        HD_JSON_FIELD(RopeEndMoveTime),
        HD_JSON_FIELD(PropDownMaxY),
        HD_JSON_FIELD(PropDownPointMaxY),
        HD_JSON_FIELD(PropDownPointMinY),
        HD_JSON_FIELD(PropDownAniSpeed),
        HD_JSON_FIELD(PropFlyAniSpeed),
        HD_JSON_FIELD(GuideSkillDamaCD),
        HD_JSON_FIELD(GuideSkillXiahaiCD),
        HD_JSON_FIELD(InitSkillRotaCD),
        HD_JSON_FIELD(SoldierDisplayTime),
        HD_JSON_FIELD(SusccessUIDelay),
        HD_JSON_FIELD(EnemyDiePropProb),
        HD_JSON_FIELD(PropStayMaxTime),
        HD_JSON_FIELD(PropStayFlashTime),
        HD_JSON_FIELD(MoveLineMax),
        HD_JSON_FIELD(GameAddSpeedArr),
        HD_JSON_FIELD(NorCDBaseDic),
        HD_JSON_FIELD(CoinExplodeNum),
        HD_JSON_FIELD(CoinExplodeRange),
        HD_JSON_FIELD(CoinExplodeTime),
        HD_JSON_FIELD(CoinSecondsTime),
        HD_JSON_FIELD(CoinExplodeFly),
        HD_JSON_FIELD(DiamondsExplodeNum),
        HD_JSON_FIELD(DiamondsExplodeRange),
        HD_JSON_FIELD(DiamondsExplodeTime),
        HD_JSON_FIELD(DiamondsSecondsTime),
        HD_JSON_FIELD(DiamondsExplodeFly),
        HD_JSON_FIELD(RoleStarChangeSpace),
        HD_JSON_FIELD(StarColor),
        HD_JSON_FIELD(UpMaxFrag),
        HD_JSON_FIELD(MaxPassiveLevel),
        HD_JSON_FIELD(EvolutionAttackTimes),
        HD_JSON_FIELD(EvolutionAttackSpeedTimes),
        HD_JSON_FIELD(MaxLevelItemDisplay),
        HD_JSON_FIELD(IsHidePowerUpAdsFunc),
        HD_JSON_FIELD(Build5_FixRewardCrystal),
        HD_JSON_FIELD(Build5_FixADNumber),
        HD_JSON_FIELD(Build5_TipsADTime),
        HD_JSON_FIELD(Build5_ShowMax),
        HD_JSON_FIELD(MaxPhys_AutoRecover),
        HD_JSON_FIELD(Phys_AutoRecoverTimer),
        HD_JSON_FIELD(Phys_AutoRecoverNum),
        HD_JSON_FIELD(RecruitMinQuality),
        HD_JSON_FIELD(MulitpRecruitNum),
        HD_JSON_FIELD(ProjectRecruitNum),
        HD_JSON_FIELD(RecruitQualityProject),
        HD_JSON_FIELD(RecruitSingleCost),
        HD_JSON_FIELD(RecruitDiscount),
        HD_JSON_FIELD(RecruitSingleCostItem),
        HD_JSON_FIELD(NorChouKaIDs),
        HD_JSON_FIELD(ProjectChoukaIDs),
        HD_JSON_FIELD(Shop_ADChoukaSingleMaxNum),
        HD_JSON_FIELD(Shop_GoodsAutoRefreshTimer),
        HD_JSON_FIELD(Shop_GoodsRefreshCount),
        HD_JSON_FIELD(Shop_GemAutoRefreshaNum),
        HD_JSON_FIELD(ShopHuojiaMaxDic),
        HD_JSON_FIELD(ShopBlessingBagNeedCount),
        HD_JSON_FIELD(GetBlessingBagMaxCount),
        HD_JSON_FIELD(RecruitOneDam),
        HD_JSON_FIELD(RecruitAddPro),
        HD_JSON_FIELD(FreeRecruit1ID),
        HD_JSON_FIELD(FreeRecruit1Num),
        HD_JSON_FIELD(FreeRecruit2ID),
        HD_JSON_FIELD(FreeRecruit2Num),
        HD_JSON_FIELD(FreeRecruit3ID),
        HD_JSON_FIELD(FreeRecruit3Num),
        HD_JSON_FIELD(SkipAdsDiamondCost),
        HD_JSON_FIELD(TotalFreeAdTimes),
        HD_JSON_FIELD(TotalWatchAdTimes),
        HD_JSON_FIELD(MonthlyCardDailyReward),
        HD_JSON_FIELD(TotalMonthlyCardClaimTimes),
        HD_JSON_FIELD(FreeDiamondNum),
        HD_JSON_FIELD(FreeDiamondNum2),
        HD_JSON_FIELD(IsHideAdFreeFunc),
        HD_JSON_FIELD(IsHideNewMonthlyCardFunc),
        HD_JSON_FIELD(LogonPackDur),
        HD_JSON_FIELD(LogonPackDiscount),
        HD_JSON_FIELD(EvolutionProductUnlockLevel),
        HD_JSON_FIELD(RuneGachaUnlockLevel),
        HD_JSON_FIELD(FirstDiamondPurchaseTimes),
        HD_JSON_FIELD(ChooseAbleFragUnlockLevel),
        HD_JSON_FIELD(TotalPurchaseChooseAbleFragTimes),
        HD_JSON_FIELD(RecommendVideoRefreshNum),
        HD_JSON_FIELD(RecommendFreeRefreshNum),
        HD_JSON_FIELD(RecommendRefreshTime),
        HD_JSON_FIELD(DiscountProbabilityListByQuality),
        HD_JSON_FIELD(DiscountValueListByQuality),
        HD_JSON_FIELD(ExpeditionRolePhysicalMax),
        HD_JSON_FIELD(ExpeditionSpringRecoveryMin),
        HD_JSON_FIELD(ExpeditionSpringRecoveryMax),
        HD_JSON_FIELD(ExpeditionSpringGemCost),
        HD_JSON_FIELD(ExpeditionAidPhysicalRecovery),
        HD_JSON_FIELD(ExpeditionAidGemCost),
        HD_JSON_FIELD(ExpeditionDoctorPhysicalRecoveryThreshold),
        HD_JSON_FIELD(ExpeditionDoctorPhysicalRecovery),
        HD_JSON_FIELD(ExpeditionDoctorGemCost),
        HD_JSON_FIELD(ExpeditionLevelSuccessGemCost),
        HD_JSON_FIELD(ExpeditionPostStationAttackAddRatio),
        HD_JSON_FIELD(ExpeditionPostStationGemCost),
        HD_JSON_FIELD(ChallengeThreshold),
        HD_JSON_FIELD(ChallengeThresholdByAd)};
    return fields;
}
