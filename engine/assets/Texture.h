#pragma once
#include "engine/assets/Asset.h"

namespace engine {

/// What every picture a graphic can show has: its size in pixels.
class Texture : public Asset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

protected:
    Texture() = default;
};

}  // namespace engine
