#pragma once

/// The toast widgets. So far nothing is pooled, so clearing has nothing to drop.
class ExComHitMessage {
public:
    static void Clear() {}
};
