/*
 * Fills a localized format with level texts, logging a mismatch while still returning a text.
 */
#include "ui/LevelTexts.h"

#include "framework/Formula.h"
#include "framework/Log.h"

namespace LevelTexts {

std::string Description(int textId, const std::vector<std::string>& upDesList) {
    Formula::Formatted f = Formula::TryFormatLanguage(textId, upDesList);
    if (!f.ok()) Log::Error("策划！！！文本ID" + std::to_string(textId) + "错误！", LogColor::red);
    // A member of a local is not moved implicitly on return, hence the explicit move.
    return std::move(f.text);
}

}  // namespace LevelTexts
