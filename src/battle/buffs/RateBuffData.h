#pragma once
#include <string>

#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/BuffGrowth.h"
#include "battle/buffs/BuffValueText.h"

/// How a rate element writes its level text: a percentage, with "+" above 0, or of |rate|.
enum class RateText { Pct, SignedPct, AbsPct };

/// The data of a buff element with one rate: the field `TData::RateName`, reached through
/// `TData::Rate(data)`, grows with the level as `BuffGrowth::Linear` and is written into the
/// buff's descriptions as `TData::Text` says.
template <class TData, class TAction>
class RateBuffData : public BuffElementData<TData, TAction> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BuffElementDataBase::Fields(self, io);
        io(TData::RateName, TData::Rate(self));
    }
    void SetDataLevel(const BuffElementDataBase& database) override {
        TData& self = static_cast<TData&>(*this);
        float& rate = TData::Rate(self);
        rate = BuffGrowth::Linear(TData::Rate(static_cast<const TData&>(database)), self);
        if (BuffGrowth::HasText(self)) self.parent->AddUpDes(LevelText(rate));
    }

private:
    static std::string LevelText(float rate) {
        switch (TData::Text) {
            case RateText::SignedPct:
                return BuffValueText::Signed(BuffValueText::Pct(rate), rate);
            case RateText::AbsPct:
                return BuffValueText::AbsPct(rate);
            case RateText::Pct:
                break;
        }
        return BuffValueText::Pct(rate);
    }
};
