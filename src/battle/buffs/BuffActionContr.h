#pragma once

/// One live buff on one host. Its clock, element lists and pooling come with the buff
/// runtime; until then no buff is ever created.
class BuffActionContr {
public:
    int BuffID = 0;
};
