/*
 * Supplies price and number texts for purchases, with a localized text standing in for a missing
 * price.
 */
#include "ui/PurchaseTexts.h"

#include "engine/math/NumberText.h"
#include "framework/Formula.h"

namespace PurchaseTexts {

std::string Price(const IapProduct* product) {
    // This check must precede the read through platformDetail below.
    if (!product || !product->IsPriceReady()) return Formula::GetLanguage(PriceNotReadyText);
    return product->platformDetail->formatedPrice;
}

std::string N0(std::int64_t n) { return engine::NumberText::N0(n); }

}  // namespace PurchaseTexts
