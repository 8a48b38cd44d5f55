#pragma once
#include "framework/OrderedMap.h"

namespace config {
using NuvoFramework::OrderedMap;
}  // namespace config
