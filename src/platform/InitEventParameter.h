#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "framework/JsonText.h"

/// The parameters of the "init" event of the loading milestones.
struct InitEventParameter {
    std::string init_id;
    std::string desc;

    std::string ToJson() const {
        nlohmann::ordered_json j;
        j["init_id"] = init_id;
        j["desc"] = desc;
        return JsonText::Dump(j, "InitEventParameter");
    }
};
