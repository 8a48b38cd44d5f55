#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectRepeatTiming.h"

/// The data of an area check around the bullet: the area's outer `Radius`, the fields of
/// its shape (`Self::ShapeFields`, none by default) and the pass timing. `Self` gives
/// `Inside(bullet, skillPos, point)`.
template <class Self>
class SelectAreaCheckElement : public BattleElementFields<Self, SelectCampElement>, public SelectRepeatTiming {
public:
    template <class S, class IO>
    static void Fields(S& self, IO& io) {
        SelectCampElement::Fields(self, io);
        io("Radius", self.Radius);
        Self::ShapeFields(self, io);
        TimingFields(self, io);
    }
    template <class S, class IO>
    static void ShapeFields(S&, IO&) {}

    float Radius = 0;
};
