#include "data/offers/MonthlyCardManager.h"

#include "config/MonthlyCardConfig.h"
#include "data/CommonData.h"
#include "data/IapManager.h"
#include "data/OpenFuncManager.h"
#include "data/RemoteValue.h"

namespace NuvoFramework::Persistent {

namespace {
// Card config ids by slot; slot 2 takes its bought form once the advert-free product
// has been purchased.
constexpr int MonthlyCard = 13, SupremeCard = 80, AdFreeCard = 90, AdFreeCardBought = 100, LifetimeCard = 10;
}  // namespace

void MonthlyCardManager::Install() {
    // The purchase manager installs first, so its products are there.
    const IapManager::ProductPtr adFree = IapManager::Instance().AdFree();
    MonthlyCardIDList = {MonthlyCard, SupremeCard, adFree && adFree->Record() ? AdFreeCardBought : AdFreeCard,
                         LifetimeCard};
}

const MonthlyCardConfig* MonthlyCardManager::CardAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= MonthlyCardIDList.size()) return nullptr;
    return MonthlyCardConfig::GetConfigByID(MonthlyCardIDList[static_cast<std::size_t>(index)]);
}

bool MonthlyCardManager::IsFuncOpenCard(int index) const {
    const MonthlyCardConfig* card = CardAt(index);
    return card && OpenFuncManager::Instance().IsFuncOpen(card->FuncID);
}

bool MonthlyCardManager::IsSeverConfigHide(int index) const {
    const MonthlyCardConfig* card = CardAt(index);
    if (!card || (card->Type != 1 && card->Type != 2)) return false;
    const auto& common = CommonData::Instance;
    return RemoteValue::Bool("IsHideNewMonthlyCardFunc", common && common->IsHideNewMonthlyCardFunc);
}

}  // namespace NuvoFramework::Persistent
