#pragma once
#include <memory>

#include "ui/ExComCard.h"
#include "ui/ExComParts.h"

/// The ad-free card (card slot 3), in the card tab and the card pop-up.
class ExComADCard : public ExComCard {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ADCard";
    using ExComCard::ExComCard;
    static std::unique_ptr<ExComADCard> CreateInstance() { return ExComParts::Create<ExComADCard>(); }
};
