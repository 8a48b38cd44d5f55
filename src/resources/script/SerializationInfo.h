#pragma once
#include <map>
#include <string>

#include "engine/script/ScriptType.h"

/// What an object writes of itself to be stored: named values. The context and the
/// surrogate selector stay opaque values, as no host serializer reads them.
using SerializationInfo = std::map<std::string, engine::script::Value>;
