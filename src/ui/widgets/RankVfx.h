#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

/// The quality effect behind a revealed item or role. One effect at a time: showing a
/// new one destroys the previous one.
class RankVfx {
public:
    static constexpr const char* PathPrefix = "Prefabs/Vfx/Vfx_Recruit_Rank_";
    /// The recruit result card's own effects, named without the underscore.
    static constexpr const char* CardPathPrefix = "Prefabs/Vfx/Vfx_Recruit_Rank";

    RankVfx() = default;
    explicit RankVfx(const char* pathPrefix) : prefix_(pathPrefix) {}
    RankVfx(const RankVfx&) = delete;
    RankVfx& operator=(const RankVfx&) = delete;

    /// Loads the effect of `quality` (its path: the prefix and the number) under `parent` with an identity transform and plays it.
    void Show(engine::Transform* parent, int quality);
    /// Destroys the current effect at once.
    void Clear();
    engine::SceneObject* current() const { return vfx_.get(); }

    /// Tints `image` with "#" + `htmlColor`; a text that does not parse leaves it unchanged.
    static void Tint(engine::Image* image, const std::string& htmlColor);

private:
    const char* prefix_ = PathPrefix;
    engine::Ref<engine::SceneObject> vfx_;
};
