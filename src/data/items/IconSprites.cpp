/*
 * Forwards icon lookups and localized pictures to two callbacks kept in one static that the engine
 * reset empties. With no callback set, Get returns null and SetByLang does nothing.
 */
#include "data/items/IconSprites.h"

#include "engine/core/Engine.h"

namespace {

struct Sources {
    IconSprites::SpriteFunc sprite;
    IconSprites::LangSpriteFunc langSprite;
};

Sources& Installed() {
    static Sources sources;
    // A static initializer runs once, so repeated calls do not add further reset hooks.
    static const bool hooked = (engine::AddResetHook([] { sources = Sources{}; }), true);
    (void)hooked;
    return sources;
}

}  // namespace

void IconSprites::SetSource(SpriteFunc fn) { Installed().sprite = std::move(fn); }
void IconSprites::SetLangSource(LangSpriteFunc fn) { Installed().langSprite = std::move(fn); }
engine::Sprite* IconSprites::Get(const std::string& name) { return Installed().sprite ? Installed().sprite(name) : nullptr; }
void IconSprites::SetByLang(engine::Image* image, const std::string& name) {
    if (Installed().langSprite) Installed().langSprite(image, name);
}
