#pragma once
#include <memory>

#include "ui/widgets/ExComMonthlyCard.h"

/// The sales card of the card pop-up (slots 1 and 2): the card's lists, totals and bonus
/// with a red marker while a held card's award waits, and no claim. A purchase ends the
/// pop-up.
class ExComMonthlyCardPop : public ExComMonthlyCard {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_MonthlyCardPop";

    engine::Ref<engine::UiRect> image_Red;

    explicit ExComMonthlyCardPop(engine::UiRect* root);
    static std::unique_ptr<ExComMonthlyCardPop> CreateInstance() { return ExComParts::Create<ExComMonthlyCardPop>(); }

    void OnPurchaseResult(bool success, ProductPtr reported) override;

protected:
    void RefreshSalesState() override;
    void OnOtherCardRefreshed(int) override {}
    void OnSecond() override { ExComCard::OnSecond(); }
};
