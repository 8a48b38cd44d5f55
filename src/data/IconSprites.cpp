/*
 * Forwards icon requests to two pluggable functions held in one static, which an engine reset
 * empties.
 */
#include "data/IconSprites.h"

#include "engine/core/Engine.h"

namespace {

struct Sources {
    IconSprites::SpriteFunc sprite;
    IconSprites::LangSpriteFunc langSprite;
};

Sources& Get() {
    static Sources sources;
    // A static initialiser runs once, so repeated calls add no further reset hooks.
    static const bool hooked = [] {
        engine::AddResetHook([] { sources = Sources{}; });
        return true;
    }();
    (void)hooked;
    return sources;
}

}  // namespace

void IconSprites::SetSource(SpriteFunc fn) { Get().sprite = std::move(fn); }
void IconSprites::SetLangSource(LangSpriteFunc fn) { Get().langSprite = std::move(fn); }
// The leading :: reaches the file's own Get instead of this member; with no source set the result
// is null.
engine::Sprite* IconSprites::Get(const std::string& name) { return ::Get().sprite ? ::Get().sprite(name) : nullptr; }
void IconSprites::SetByLang(engine::Image* image, const std::string& name) {
    if (::Get().langSprite) ::Get().langSprite(image, name);
}
