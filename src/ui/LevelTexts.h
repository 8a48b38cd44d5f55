#pragma once
#include <string>
#include <vector>

/// The texts built from a battle data copy's level texts.
namespace LevelTexts {

/// The localized format `textId` filled with a data copy's level texts; when its
/// placeholders do not fit them, logs "策划！！！文本ID<id>错误！" and gives the text
/// unformatted.
std::string Description(int textId, const std::vector<std::string>& upDesList);

}  // namespace LevelTexts
