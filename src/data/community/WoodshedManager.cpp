/*
 * Supplies the speed, step length and starting stock that the producing base uses to fill the wood
 * store. At start the speed is settled first, then the time away is credited, then ticking begins.
 * While running, each frame first ends an expired double speed and then advances the counter.
 */
#include "data/community/WoodshedManager.h"

#include "data/CommonData.h"
#include "engine/math/FloatMath.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr float NormalSpeed = 1;
constexpr float DoubleSpeed = 2;
}  // namespace

void WoodshedManager::FirstBuild() {
    WoodshedLocalData& data = Data();
    data.CurrentContent = CommonData::Current().WoodsIniteContent;
    // Production counts from the moment of building, so no earlier time is credited.
    data.Timestamp = TimeTools::GetTimeStamp();
    data.SaveFlag();
}

void WoodshedManager::OnInite() {
    WoodshedLocalData& data = Data();
    const Build_WoodshedLevelConfig* row = GetCurrentBuildCFG();
    sMaxInerVal = row ? static_cast<float>(row->ProductInterval) : 0;
    // A negative stored amount is read as a full store.
    if (data.CurrentContent < 0 && row) data.CurrentContent = row->MaxContent;
    // Must come before `RefreshReward`, since `ProductStep` divides by this speed. An end second
    // equal to now still counts as double.
    ProductSpeed = data.DoubleSpeedTimestamp < TimeTools::GetTimeStamp() ? NormalSpeed : DoubleSpeed;
    RefreshReward();
    StartTicking();
}

void WoodshedManager::onUpdate() {
    updateSpeedTime();
    if (CountTick()) RefreshReward();
}

void WoodshedManager::updateSpeedTime() {
    if (ProductSpeed != NormalSpeed && TimeTools::GetTimeStamp() >= Data().DoubleSpeedTimestamp) ProductSpeed = NormalSpeed;
}

void WoodshedManager::AddDoubleSpeed() {
    WoodshedLocalData& data = Data();
    ProductSpeed = DoubleSpeed;
    data.DoubleSpeedTimestamp = TimeTools::GetTimeStamp() + CommonData::Current().WoodsDoubleSpeedTime;
    data.SaveFlag();
}

int WoodshedManager::ProductStep(const Build_WoodshedLevelConfig& row) const {
    // Halves round to even: 60 at double speed gives 30, but 5 gives 2.5 and so 2.
    return engine::FloatMath::RoundToInt(static_cast<float>(row.ProductInterval) / ProductSpeed);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::WoodshedManager);
