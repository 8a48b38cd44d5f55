#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {


enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

/// A graphic showing a sprite; the override sprite, while set, is shown instead.
class Image : public Graphic {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }
    /// Null clears the override.
    void SetOverrideSprite(Sprite* s) { overrideSprite_ = s; }
    /// What is drawn: the override when set, else the sprite.
    Sprite* activeSprite() const { return overrideSprite(); }

    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    /// The filled share, clamped to 0..1 (horizontal fill).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    /// The rectangle takes the shown sprite's pixel size.
    void SetNativeSize();

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
};

}  // namespace engine
