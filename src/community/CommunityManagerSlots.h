#pragma once

/// Puts the data managers of the community and its buildings into the registry's slots; start-up calls it
/// before the first load.
class CommunityManagerSlots {
public:
    static void Regist();
};
