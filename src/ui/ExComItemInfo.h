#pragma once

/// The shared item-info pop-up. So far it is never made, so there is nothing to destroy.
class ExComItemInfo {
public:
    static void DestroyItemInfo() {}
};
