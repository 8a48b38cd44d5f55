/*
 * Reads the store's product list entry by entry, with `productId` required and both price fields
 * optional.
 */
#include "platform/ProductPlatformDetail.h"

#include "platform/SdkJsonList.h"

std::optional<std::vector<ProductPlatformDetail>> ProductPlatformDetail::ListFromJson(const std::string& text) {
    return sdkjson::ReadList<ProductPlatformDetail>(
        text, "product details", [](const nlohmann::json& o) -> std::optional<ProductPlatformDetail> {
            const std::string* id = sdkjson::Text(o, "productId");
            if (!id) return std::nullopt;
            ProductPlatformDetail detail{*id, {}, 0};
            if (const std::string* price = sdkjson::Text(o, "formatedPrice")) detail.formatedPrice = *price;
            // A price sent as text, such as "4.99", fails `is_number` and leaves 0; without that
            // check `get` would throw.
            if (auto it = o.find("price"); it != o.end() && it->is_number()) detail.price = it->get<double>();
            return detail;
        });
}
