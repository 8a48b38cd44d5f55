#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"

/// One buff row of a card: the buff's icon, its description and whether the account
/// holds it. The owning card fills it.
class ElementMonthlyCardComBuff : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_MonthlyCardComBuff";

    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::UiRect> image_Held;

    void FindMember() override;
    /// Shows `CommonBuffConfig` row `buffId`; an unknown id leaves the row empty.
    void Show(int buffId);

    /// `BuffDes` formatted with `BuffValue` (× 100 when `IsPre`), rounded half to even;
    /// empty for an unknown id.
    static std::string Description(int buffId);
    /// The account's buffs of the row's type reach its value, and the buff is held for
    /// ever or is a timed one.
    static bool IsHeld(int buffId);
};
