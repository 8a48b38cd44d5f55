#pragma once

/// The one id space of items and drop groups, and the items with fixed roles.
class ItemIds {
public:
    static constexpr int Coin = 100;
    static constexpr int Diamond = 101;
    static constexpr int Stamina = 102;
    static constexpr int Brick = 103;
    static constexpr int SweepTicket = 105;
    static constexpr int Wood = 106;
    static constexpr int RuneKey1 = 109;
    static constexpr int RuneKey2 = 110;
    static constexpr int RecruitInvitation = 111;

    static constexpr int MaxItemId = 49999;
    static constexpr int FirstDropGroupId = 50001;

    /// A row of `ItemConfig`: 1 to 49999.
    static constexpr bool IsItem(int id) { return id >= 1 && id <= MaxItemId; }
    /// A row of `DropItemConfig`: 50001 and above (50000 is neither).
    static constexpr bool IsDropGroup(int id) { return id >= FirstDropGroupId; }
    /// Role cards have ids 9001 to 9999.
    static constexpr bool IsRoleCardId(int id) { return id >= 9001 && id <= 9999; }
};
