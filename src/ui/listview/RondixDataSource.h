#pragma once

class RondixRect;

/// How a list announces a row it has just bound.
class RondixDataSource {
public:
    virtual ~RondixDataSource() = default;
    virtual void ProvideData(RondixRect* list, int row) = 0;
};
