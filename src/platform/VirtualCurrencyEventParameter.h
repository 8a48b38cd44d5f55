/*
 * Holds the fields of one event and turns them into JSON text through ToJson.
 */
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/JsonText.h"

/// The parameters of the "virtual_currency" event, written in this member order.
struct VirtualCurrencyEventParameter {
    std::string currency_type;
    std::string pos;
    std::string behaviour;
    std::int64_t num = 0;
    std::string sceneId;

    std::string ToJson() const {
        // The ordered type keeps keys as inserted; plain nlohmann::json would sort them by name,
        // putting "behaviour" first.
        nlohmann::ordered_json j;
        j["currency_type"] = currency_type;
        j["pos"] = pos;
        j["behaviour"] = behaviour;
        j["num"] = num;
        j["sceneId"] = sceneId;
        return JsonText::Dump(j, "VirtualCurrencyEventParameter");
    }
};
