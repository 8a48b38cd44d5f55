/*
 * Implements a catalogue entry: copying it for the model, parsing its reward text and keeping its
 * bought flag in the stored settings. The flag is looked up by `BuyID` on every call and not
 * cached, so copies with the same id share it.
 */
#include "platform/iap/PurchaserStoreItem.h"

#include <charconv>

#include "engine/platform/StoredSettings.h"
#include "framework/Log.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {
namespace {

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed, so "5x" fails, as does a value outside the range of T, such
    // as 70000 for a 16-bit count.
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

}  // namespace

std::shared_ptr<PurchaserStoreItem> PurchaserStoreItem::Copy() const {
    // Event handlers are not carried over; the copy starts with none and `Install` adds the
    // model's own.
    auto p = std::make_shared<PurchaserStoreItem>();
    PurchaserStoreItem& c = *p;
    c.Icon = Icon;
    c.Name = Name;
    c.BuyID = BuyID;
    c.Price = Price;
    c.Description = Description;
    c.AlternativeBuyID = AlternativeBuyID;
    c.AlternativePrice = AlternativePrice;
    c.RewardsStringFormat = RewardsStringFormat;
    if (!RewardsStringFormat.empty()) c.Rewards = ParseRewards(RewardsStringFormat);
    return p;
}

std::map<std::int16_t, std::uint16_t> PurchaserStoreItem::ParseRewards(const std::string& text) {
    std::map<std::int16_t, std::uint16_t> rewards;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string_view pair = rest.substr(0, bar);
        // Advancing before validation lets `continue` skip a bad pair without looping forever.
        // After the last pair the rest becomes empty, so a trailing bar is harmless.
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        // Splits at the first dash: "101-50" gives id 101 and count 50. A negative id would leave
        // an empty first part and be rejected.
        const std::size_t dash = pair.find('-');
        std::int16_t id = 0;
        std::uint16_t count = 0;
        if (dash == std::string_view::npos || !ParseNumber(pair.substr(0, dash), id) ||
            !ParseNumber(pair.substr(dash + 1), count)) {
            Log::Error("RewardsStringFormat: bad pair \"" + std::string(pair) + "\" in " + text, LogColor::red);
            continue;
        }
        // A repeated id keeps the last count; counts are not added up.
        rewards[id] = count;
    }
    return rewards;
}

bool PurchaserStoreItem::IsBought() const { return engine::StoredSettings::GetInt("ShopItem_" + BuyID, 0) == 1; }

void PurchaserStoreItem::SetIsBought(bool bought) const { engine::StoredSettings::SetInt("ShopItem_" + BuyID, bought ? 1 : 0); }

// The ids, the parsed rewards and the stored bought flag survive this.
void PurchaserStoreItem::Dispose() {
    Name.clear();
    Price.clear();
    Description.clear();
    AlternativePrice.clear();
    Icon = nullptr;
    AddStoreItemEventHandler.Clear();
}

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
