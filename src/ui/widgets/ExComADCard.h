#pragma once
#include <memory>

#include "ui/widgets/ExComCard.h"
#include "ui/widgets/ExComParts.h"

/// The ad-free card (card slot 3), in the card tab and the card pop-up: its value badge,
/// buffs, discount and buy button, which shows only while the card can be bought.
class ExComADCard : public ExComCard {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ADCard";
    using ExComCard::ExComCard;
    static std::unique_ptr<ExComADCard> CreateInstance() { return ExComParts::Create<ExComADCard>(); }

    void OnPurchaseResult(bool success, ProductPtr reported) override;

protected:
    // Its discount shows while it runs, held card or not.
    bool DiscountNeedsCanBuy() const override { return false; }
    void RefreshSalesState() override;
};
