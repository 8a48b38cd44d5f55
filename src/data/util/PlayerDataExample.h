#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerData {
public:
    static constexpr const char* TName = "PlayerData";
};

/// A sample table row: `Items` is the text form of `_Items`.
class PlayerDataExample {
public:
    struct Column {
        std::string_view name;
        bool primaryKey;
    };
    /// The table's columns; `_Items` is kept out (a `ListAttr` member).
    static constexpr std::array<Column, 4> Columns{{{"ID", true}, {"Level", false}, {"Name", false}, {"Items", false}}};

    int ID = 0;
    int Level = 0;
    std::string Name;
    std::optional<std::vector<int>> _Items;

    /// The numbers joined with ";"; empty when there is no list.
    std::string Items() const;
    /// Appends each ";"-separated number; an empty text changes nothing. A part that is
    /// no integer is logged and the list is left as it was.
    void SetItems(const std::string& value);
};
