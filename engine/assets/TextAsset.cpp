/*
 * Takes over the file's bytes by move, without decoding or checking them.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    SetName(std::move(name));
}

}  // namespace engine
