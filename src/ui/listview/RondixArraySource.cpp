/*
 * Writes one debug log line per bound row, with the list's object name and the row index;
 * objectsToFill is not read.
 */
#include "ui/listview/RondixArraySource.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "framework/Log.h"
#include "ui/listview/RondixRect.h"

void RondixArraySource::ProvideData(RondixRect* list, int row) {
    Log::Debug(fmt::format("  UI元件： {0}以下子对象Index {1}更新", list->gameObject()->name(), row), LogColor::white);
}
