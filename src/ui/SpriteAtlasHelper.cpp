/*
 * Resolves sprite names to sprites through two shared maps, one of atlases by name and one of
 * sprites by path, and falls back to a generated black sprite. The one-argument lookup splits its
 * path and hands a two-part "atlas/name" to the two-argument lookup, which loads the atlas if it
 * is not yet held. Once started, the helper also answers the engine's atlas requests, and an atlas
 * loaded that way lands in the same map that the lookups search.
 */
#include "ui/SpriteAtlasHelper.h"

#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Console.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

namespace {

// Cuts at each slash and keeps empty parts: "UI/Icon" gives "UI" and "Icon", "/Icon" gives an
// empty part and "Icon", and a path with no slash gives one part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

engine::Sprite* SpriteAtlasHelper::DefaultSprite() {
    if (!Default) {
        engine::Texture2D* black = engine::Texture2D::blackTexture();
        Default = engine::Sprite::Create(
            black, engine::Rect(0, 0, static_cast<float>(black->width()), static_cast<float>(black->height())),
            {0.5f, 0.5f});
        Default->SetName("Default");
    }
    return Default.get();
}

void SpriteAtlasHelper::DoStart() {
    // Drops the handlers of an earlier start, so that a repeated start does not answer each
    // request twice.
    DoEnd();
    requestKey_ = engine::AtlasRequests::atlasRequested().Add(
        [this](const std::string& tag, engine::AtlasRequests::Hand hand) { AtlasRequested(tag, hand); });
    registeredKey_ =
        engine::AtlasRequests::atlasRegistered().Add([this](engine::SpriteAtlas* a) { AtlasRegistered(a); });
    DefaultSprite();
}

void SpriteAtlasHelper::DoEnd() {
    engine::AtlasRequests::atlasRequested().Remove(requestKey_);
    engine::AtlasRequests::atlasRegistered().Remove(registeredKey_);
}

void SpriteAtlasHelper::AtlasRequested(const std::string& tag, const engine::AtlasRequests::Hand& action) {
    Log::Info(">>>>>>>Request sprite atlas: " + tag, LogColor::green);
    if (auto* cached = AtlasDic.TryGet(tag)) {
        action(cached->get());
        return;
    }
    engine::SpriteAtlas* atlas = LoadAtlas(tag);
    // A null result is stored too, so a later request for the same tag is answered with null and
    // no second load. The two-argument lookup treats a null entry as absent and tries the load
    // again.
    AtlasDic.Set(tag, atlas);
    action(atlas);
}

void SpriteAtlasHelper::AtlasRegistered(engine::SpriteAtlas* spriteAtlas) {
    Log::Info(">>>>>>>AtlasRegistered: " + (spriteAtlas ? spriteAtlas->name() : std::string()), LogColor::green);
}

engine::SpriteAtlas* SpriteAtlasHelper::LoadAtlas(const std::string& name) {
    RsLoadManager& loader = RsLoadManager::Instance();
    // The loading screen asks for its title picture before any loader is installed; only
    // the built-in atlases exist at that point.
    if (!loader.GetRsLoad())
        return loader.Load<engine::SpriteAtlas>("Atlas/" + name, static_cast<int>(NuvoFramework::ResLoadType::Resource));
    return loader.Load<engine::SpriteAtlas>("Atlas/" + name);
}

engine::Sprite* SpriteAtlasHelper::LoadLoose(const std::string& path) {
    engine::Sprite* s = RsLoadManager::Instance().Load<engine::Sprite>(path);
    if (s) sSpritesDic[path] = s;
    return s;
}

engine::Sprite* SpriteAtlasHelper::GetSprite(const std::string& path) {
    if (path.empty()) return DefaultSprite();
    if (auto it = sSpritesDic.find(path); it != sSpritesDic.end() && it->second) return it->second.get();
    const std::vector<std::string> parts = Split(path);
    if (parts.size() == 1) {
        // The first atlas in load order that has the sprite wins. "Icon" found in "UI" is cached
        // as "UI/Icon", so a later lookup by either form finds that entry, though the bare form
        // still walks the atlases to reach it.
        for (auto& [atlasName, atlas] : AtlasDic) {
            const std::string key = atlasName + "/" + path;
            if (auto it = sSpritesDic.find(key); it != sSpritesDic.end() && it->second) return it->second.get();
            if (!atlas) continue;
            if (engine::Sprite* s = atlas->GetSprite(path)) {
                sSpritesDic[key] = s;
                return s;
            }
        }
    } else if (parts.size() == 2) {
        engine::Sprite* s = GetSprite(parts[1], parts[0]);
        // The default here means the atlas route failed; "a/b" may still be a loose sprite at that
        // path, so the search goes on.
        if (s != Default.get()) return s;
    }
    if (engine::Sprite* s = LoadLoose(path)) return s;
    return DefaultSprite();
}

engine::Sprite* SpriteAtlasHelper::GetSprite(const std::string& name, const std::string& atlasName) {
    const std::string key = atlasName + "/" + name;
    engine::SpriteAtlas* atlas = nullptr;
    // Unlike an engine request, a failed load here leaves no entry behind.
    if (auto* cached = AtlasDic.TryGet(atlasName); cached && *cached) {
        atlas = cached->get();
    } else {
        atlas = LoadAtlas(atlasName);
        if (!atlas) return DefaultSprite();
        AtlasDic.Set(atlasName, atlas);
    }
    if (auto it = sSpritesDic.find(key); it != sSpritesDic.end() && it->second) return it->second.get();
    engine::Sprite* s = nullptr;
    try {
        s = atlas->GetSprite(name);
    } catch (const std::exception& e) {
        // An exception from the atlas is logged and then counts as a sprite not found.
        engine::Console::LogError(e.what());
    }
    if (!s) return DefaultSprite();
    sSpritesDic[key] = s;
    return s;
}

void SpriteAtlasHelper::SetSprite(engine::SpriteRenderer* renderer, const std::string& name,
                                  const std::string& atlasName) {
    if (renderer) renderer->SetSprite(GetSprite(name, atlasName));
}

HD_SINGLETON_INSTANTIATE(SpriteAtlasHelper);
