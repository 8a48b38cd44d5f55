#include "ui/PurchaseTexts.h"

#include "framework/Formula.h"

namespace PurchaseTexts {

std::string Price(const IapProduct* product) {
    if (!product || !product->IsPriceReady()) return Formula::GetLanguage(PriceNotReadyText);
    return product->platformDetail->formatedPrice;
}

std::string N0(std::int64_t n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(n);
    if (negative) digits.erase(0, 1);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace PurchaseTexts
