#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComParts.h"

/// A buy button with its price label and discount badge: "<button>/Text_Price",
/// "<button>/_Discount" and "<button>/_Discount/Text_Discount".
struct PricedButtonParts {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::UiRect> recTrans_Discount;
    engine::Ref<engine::Text> text_Discount;

    void Bind(engine::Transform* root, const std::string& path) {
        button = ExComParts::Child<engine::Button>(root, path);
        text_Price = ExComParts::Child<engine::Text>(root, path + "/Text_Price");
        recTrans_Discount = ExComParts::ChildRect(root, path + "/_Discount");
        text_Discount = ExComParts::Child<engine::Text>(root, path + "/_Discount/Text_Discount");
    }
    /// The badge shows `percent` followed by "%", and hides for 0 or less.
    void ShowDiscount(int percent) {
        ExComParts::Show(recTrans_Discount, percent > 0);
        if (text_Discount && percent > 0) text_Discount->SetText(std::to_string(percent) + "%");
    }
};
