/*
 * Gives a buff its text form and its hash. Both use the same three members that equality compares,
 * so equal buffs print and hash alike.
 */
#include "data/BuffToObj.h"

#include <fmt/format.h>

namespace {

const char* NameOf(BuffObjType type) {
    switch (type) {
        case BuffObjType::House: return "House";
        case BuffObjType::Friend: return "Friend";
        case BuffObjType::AllPlayer: return "AllPlayer";
        case BuffObjType::CallObj: return "CallObj";
        case BuffObjType::Trap: return "Trap";
        case BuffObjType::Enemy: return "Enemy";
        case BuffObjType::RandomPlayer: return "RandomPlayer";
    }
    // Reached by a value outside the cases above; ToString then prints its number, as in
    // "(5,2,99)".
    return "";
}

}  // namespace

std::string BuffToObj::ToString() const {
    const char* name = NameOf(ObjType);
    return fmt::format("({0},{1},{2})", ID, Level, *name ? std::string(name) : std::to_string(static_cast<int>(ObjType)));
}

std::size_t BuffToObj::Hash() const {
    std::size_t h = std::hash<int>{}(ID);
    h = h * 31 + std::hash<int>{}(Level);
    return h * 31 + std::hash<int>{}(static_cast<int>(ObjType));
}
