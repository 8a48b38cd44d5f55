#pragma once
#include <optional>
#include <string_view>

/// The rune gacha's boxes and draw buttons: button b belongs to box b / 4, odd buttons
/// draw ten times, buttons 0-1 cost rune key 109, 4-5 rune key 110, the rest diamonds.
class RuneBox {
public:
    /// A box's guaranteed-rune rule, written "limit:drop:count:quality".
    struct Rule {
        int CountLimit = 0;
        int DropID = 0;
        int Count = 0;
        int Quality = 0;
        bool operator==(const Rule&) const = default;
    };

    /// Nothing when a part is missing (the rule is unusable); a part that is no integer reads 0.
    static std::optional<Rule> ParseRule(std::string_view text);

    static constexpr int BoxOf(int button) { return button / 4; }
    static constexpr int DrawsOf(int button) { return button % 2 == 1 ? 10 : 1; }
    /// The item that pays for `button`.
    static int CurrencyOf(int button);
    /// Whether `button` is paid with a rune key; without the keys the screen offers the
    /// diamond button two places further.
    static bool IsKeyButton(int button);
    static constexpr int DiamondButtonFor(int keyButton) { return keyButton + 2; }
};
