#pragma once
#include <memory>

#include "ui/ExComCard.h"
#include "ui/ExComParts.h"

/// A timed or lifetime card of the card tab, for card slots 0 to 2.
class ExComMonthlyCard : public ExComCard {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_MonthlyCard";
    using ExComCard::ExComCard;
    static std::unique_ptr<ExComMonthlyCard> CreateInstance() { return ExComParts::Create<ExComMonthlyCard>(); }
};
