#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The colour markup the game's logger wraps a line in ("<color=NAME>text</color>"),
/// turned into what an output can show. Only that outer wrap is markup: the text
/// inside is kept byte for byte, tags of its own included.
namespace LogMarkup {

/// The line without its colour wrap.
std::string Plain(std::string_view line);
/// The line with its colour wrap as terminal colour codes; a colour name the terminal
/// has no code for is shown uncoloured.
std::string Ansi(std::string_view line);

}  // namespace LogMarkup
}  // namespace engine
