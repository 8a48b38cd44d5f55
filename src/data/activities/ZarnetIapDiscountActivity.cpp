/*
 * Reads three integers by position from the activity's arguments through one strict parser, which
 * logs a bad argument and answers -1 on every call that meets it.
 */
#include "data/activities/ZarnetIapDiscountActivity.h"

#include <charconv>

#include "data/json/JsonMapper.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

int ZarnetIapDiscountActivity::Id() const { return Argument(0, "Id"); }
int ZarnetIapDiscountActivity::IapPackId() const { return Argument(1, "IapPackId"); }
int ZarnetIapDiscountActivity::DiscountPackId() const { return Argument(2, "DiscountId"); }

std::string ZarnetIapDiscountActivity::ToJson() const { return ::data::JsonMapper::ToJson(*this); }

int ZarnetIapDiscountActivity::Argument(int index, const char* name) const {
    const std::string text = GetValue(index);
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number: "12" gives 12, while "12x" stops early at the x, and "",
    // " 12" or a value beyond the int range fails.
    if (auto [at, error] = std::from_chars(text.data(), end, value); !text.empty() && error == std::errc{} && at == end)
        return value;
    Log::Error(std::string("ZarnetIapDiscountActivity Config Error ") + name +
                   ", content:" + ::data::JsonMapper::ToJson(content),
               LogColor::red);
    return -1;
}

}  // namespace NuvoFramework::Persistent
