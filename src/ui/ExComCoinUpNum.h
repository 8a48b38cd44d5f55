#pragma once

/// The coin-gain widgets. So far nothing is pooled, so clearing has nothing to drop.
class ExComCoinUpNum {
public:
    static void Clear() {}
};
