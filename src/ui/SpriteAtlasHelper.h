#pragma once
#include <map>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

/// The sprite source: every icon by name, from the loaded atlases (loaded on demand from
/// "Atlas/" + name), else a loose sprite by path; every answer cached; the black `Default`
/// when nothing is found. Also answers the engine's late atlas requests.
class SpriteAtlasHelper : public NuvoFramework::Singleton::Singleton<SpriteAtlasHelper> {
public:
    engine::Ref<engine::Sprite> Default;
    /// By name in load order, never released; a name that did not load maps to null.
    NuvoFramework::OrderedMap<std::string, engine::Ref<engine::SpriteAtlas>> AtlasDic;
    std::map<std::string, engine::Ref<engine::Sprite>> sSpritesDic;

    void DoStart();
    void DoEnd();

    void AtlasRequested(const std::string& tag, const engine::AtlasRequests::Hand& action);
    void AtlasRegistered(engine::SpriteAtlas* spriteAtlas);
    engine::SpriteAtlas* LoadAtlas(const std::string& name);

    engine::Sprite* GetSprite(const std::string& path);
    engine::Sprite* GetSprite(const std::string& name, const std::string& atlasName);
    void SetSprite(engine::SpriteRenderer* renderer, const std::string& name, const std::string& atlasName = "UI");

private:
    engine::Sprite* LoadLoose(const std::string& path);
    engine::Sprite* DefaultSprite();
    engine::HandlerKey requestKey_;
    engine::HandlerKey registeredKey_;
};

HD_SINGLETON_EXTERN(SpriteAtlasHelper);
