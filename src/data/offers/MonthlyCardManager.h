#pragma once
#include <map>
#include <vector>

#include "data/BaseFuncManager.h"

struct MonthlyCardConfig;

namespace NuvoFramework::Persistent {

/// The saved state of the monthly cards; its members come with the feature.
struct MonthlyCardLocalData : LocalDataRecord<MonthlyCardLocalData> {
    using Self = MonthlyCardLocalData;
    HD_JSON_FIELDS()
};

/// The monthly cards: which card sits in which slot and whether a card may be offered.
/// The cards' purchase and daily rewards come with the feature.
class MonthlyCardManager : public BaseFuncManager<MonthlyCardManager, MonthlyCardLocalData> {
public:
    /// Card config ids by slot, filled at install.
    std::vector<int> MonthlyCardIDList;
    /// Product kind to card slot.
    static inline const std::map<int, int> IapTypeToCardTypeDic{{5, 0}, {11, 1}, {12, 2}, {4, 3}};

    void Install() override;
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Whether the feature of the card at `index` of the card list is open.
    bool IsFuncOpenCard(int index) const;
    /// For cards of type 1 or 2, whether the remote switch hides the new cards.
    bool IsSeverConfigHide(int index) const;
    /// Whether the card at `index` may be offered now.
    bool IsCardOnOffer(int index) const { return IsFuncOpenCard(index) && !IsSeverConfigHide(index); }
    /// Whether the card `cardId` is not owned or has expired; every card can be bought
    /// until the cards are owned.
    bool IsCanBuy([[maybe_unused]] int cardId) const { return true; }
    /// Some owned card still runs and its daily claim is due; no card is owned yet.
    bool IsMainRed() const { return false; }
    /// Whether the home page should pop the card offer up now; true at most once while
    /// the manager lives (never yet).
    bool IsShowPopMonthlyCard() { return false; }

private:
    const MonthlyCardConfig* CardAt(int index) const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MonthlyCardLocalData;
using NuvoFramework::Persistent::MonthlyCardManager;
