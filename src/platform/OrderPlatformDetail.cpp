/*
 * Reads the store's order list by giving `sdkjson::ReadList` a function that turns one JSON entry
 * into an order or rejects it.
 */
#include "platform/OrderPlatformDetail.h"

#include "platform/SdkJsonList.h"

std::optional<std::vector<OrderPlatformDetail>> OrderPlatformDetail::ListFromJson(const std::string& text) {
    return sdkjson::ReadList<OrderPlatformDetail>(text, "orders",
                                                  [](const nlohmann::json& o) -> std::optional<OrderPlatformDetail> {
                                                      const std::string* orderId = sdkjson::Text(o, "orderId");
                                                      const std::string* productId = sdkjson::Text(o, "productId");
                                                      const std::string* channelId = sdkjson::Text(o, "channelId");
                                                      // A null pointer stands for a text that could not be
                                                      // read, so this check has to come before the
                                                      // dereferences; an entry with just `orderId` and
                                                      // `productId` is rejected here.
                                                      if (!orderId || !productId || !channelId) return std::nullopt;
                                                      return OrderPlatformDetail{*orderId, *productId, *channelId};
                                                  });
}
