#pragma once
#include <string>

/// The texts the buff shops write from a buff's battle data.
namespace BuffTexts {

/// The first level text of the buff's data at a level for a source, or empty when the
/// data or a text is missing; the copy goes back to its pool.
std::string FirstUpDes(int buffId, int level, int fromId);
/// Text `desId` with the buff's first level text as "{0}", the "+" and "-" taken out
/// when `strip`; the plain text when the buff has no level text.
std::string Describe(int desId, int buffId, int level, int fromId, bool strip);
/// The last "/"-separated part of an icon path: the sprite name.
std::string LastSegment(const std::string& icon);

}  // namespace BuffTexts
