#pragma once
#include <algorithm>
#include <cstdint>

#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/TimeTools.h"

/// The activity screens' countdown to an activity's end: while `text` shows, the time
/// left in its two largest units, zero once the end has passed.
inline void ShowActivityCountdown(const engine::Ref<engine::Text>& text, const ZarnetCombinationActivity* activity) {
    if (!text || !activity || !text->gameObject()->IsActiveInTree()) return;
    const std::int64_t left = std::max<std::int64_t>(0, activity->endTime - TimeTools::GetTimeStamp());
    text->SetText(TimeTools::GetTimeWithFreeFormat1_Second(left));
}
