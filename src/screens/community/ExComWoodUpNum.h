#pragma once

/// The wood-gain widgets. So far nothing is pooled, so clearing has nothing to drop.
class ExComWoodUpNum {
public:
    static void Clear() {}
};
