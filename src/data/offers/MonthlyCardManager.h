#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "data/BaseFuncManager.h"
#include "platform/DotID.h"

struct MonthlyCardConfig;
class MsgArgs;

namespace NuvoFramework::Persistent {

/// One held card.
struct MonthlyCardData {
    using Self = MonthlyCardData;
    int ConfigID = 0;
    /// -1: for ever; another value below 1 is the row's `MaxClampDay` as it stands.
    std::int64_t LifeEndTime = 0;
    /// The daily award may be claimed again once this time has passed.
    std::int64_t NextClaimTimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(ConfigID), HD_JSON_FIELD(LifeEndTime), HD_JSON_FIELD(NextClaimTimeStamp))
};

/// The saved cards. The first three fields are the single monthly card of older saves,
/// read only by the upgrade.
struct MonthlyCardLocalData : LocalDataRecord<MonthlyCardLocalData> {
    using Self = MonthlyCardLocalData;
    int leftClaimTimes = 0;
    std::int64_t nextClaimTimeStamp = 0;
    bool isClaimed = false;
    /// The held cards by card type.
    std::map<int, MonthlyCardData> MonthlyCardDataDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(leftClaimTimes), HD_JSON_FIELD(nextClaimTimeStamp), HD_JSON_FIELD(isClaimed),
                   HD_JSON_FIELD(MonthlyCardDataDic))
};

/// The cards a store product gives for a number of days or for ever: at most one held per
/// type, each with its account buffs and, for some, a daily award. Records never credit:
/// the card screens grant the award. Main thread only.
class MonthlyCardManager : public BaseFuncManager<MonthlyCardManager, MonthlyCardLocalData> {
public:
    /// Card config ids by slot (the slot is the card type), from the end of the install
    /// to the uninstall.
    std::vector<int> MonthlyCardIDList;
    /// Product kind to card slot.
    static inline const std::map<int, int> IapTypeToCardTypeDic{{5, 0}, {11, 1}, {12, 2}, {4, 3}};

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    /// Before the install, after a version change: gives a monthly card of old saves its missing buffs.
    void UpVersion() override;
    /// After every manager installed: moves the legacy cards over, fills the slots, listens to
    /// purchases and new days and ends the cards whose time is up.
    void DataInstallEnd();

    void OnPurchased(MsgArgs* args);
    /// Records a bought card; a type already held is logged and left as it is.
    void BuyEnd(int cardId);
    /// Moves the held card's next claim to tomorrow, ending it after its last day.
    void ClaimDayAward(int cardId);
    /// Ends every timed card whose end has come.
    void OnDayEnd();
    /// Drops the held card of the row's type and its buffs.
    void EndLifeCard(int cardId);

    bool IsCanBuy(int cardId) const;
    /// A held timed card's daily award waits.
    bool IsMainRed() const;
    /// Whether the feature of the card at slot `index` is open.
    bool IsFuncOpenCard(int index) const;
    /// For cards of type 1 or 2, whether the remote switch hides the new cards.
    bool IsSeverConfigHide(int index) const;
    /// Whether the card at `index` may be offered now.
    bool IsCardOnOffer(int index) const { return IsFuncOpenCard(index) && !IsSeverConfigHide(index); }
    /// True at most once per run: a not-held supreme or lifetime card is on discount.
    bool IsShowPopMonthlyCard();
    /// The full-price product and the product sold: the discount's pair while one runs.
    void GetMonthlyCardActiveIAP(int cardId, int& orIAPid, int& disIAPid) const;
    /// End of the card's running discount, or 0.
    std::int64_t GetMonthlyCardActiveTimeEnd(int cardId) const;
    DotID GetDotId(int cardId) const;

    /// The held card of the type, or null.
    const MonthlyCardData* HeldCard(int type) const;
    /// Whether a card is held in the slot that the product kind maps to.
    bool IsCardHeldForProductType(int productType) const;

private:
    const MonthlyCardConfig* CardAt(int index) const;
    void MoveLegacyCards();
    bool isUpVersion = false;
    bool isShowed = false;
    bool listening = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MonthlyCardData;
using NuvoFramework::Persistent::MonthlyCardLocalData;
using NuvoFramework::Persistent::MonthlyCardManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::MonthlyCardManager);
