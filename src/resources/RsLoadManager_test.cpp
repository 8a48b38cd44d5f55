/*
 * Checks how assets and instances are obtained through RsLoadManager, with the built-in and the
 * bundle loader, and how RsLoadManagerSystem takes instances back. A test that loads something
 * picks the loader with Mode, may put templates in memory with Stage, and then runs the install
 * routine to its end. Pool tests call PoolsInstalled after that, because CreatePool loads its
 * template through the manager. Manager, pools and configuration are singletons, so a switch
 * changed in a test acts on the shared object.
 */
#include "resources/RsLoadManager.h"

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
// StepUntil: bundle reads run on the pool in real time.
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "resources/RsLoadManagerSystem.h"
#include "resources/SpawnManager.h"

namespace {

using engine::AssetTestHooks;
using engine::Template;

struct Base : engine::Behaviour {};
// Adds nothing to Base on purpose: a component that is a Base but not exactly one is what the
// typed Get test needs.
struct Derived : Base {};

class RsLoadManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests look for logged text, so logging has to be on.
        Log::SetEnable(true);
        // Lets template JSON name the component by this string; the typed Get test relies on it.
        engine::ComponentRegistry::Register<Derived>("RsLoadManagerTest.Derived");
    }
    // Replaces the whole shared configuration with a fresh one in which just the loader type is
    // chosen. It is called before the install starts.
    void Mode(NuvoFramework::ResLoadType type) {
        auto c = std::make_shared<NuvoFramework::FrameworkConfig>();
        c->resLoadType = type;
        NuvoFramework::FrameworkConfig::SetInstance(c);
    }
    // Adds an in-memory template under the full path but names it by the short name, so "A/Shared"
    // and "B/Shared" both yield templates called "Shared". With no JSON given, the body is just
    // that name.
    Template* Stage(const std::string& path, const std::string& json = "") {
        std::string name = RsLoadManager::CheckAlternaltiveName(path);
        return AssetTestHooks::Add(path, Template::FromJson(name, json.empty() ? R"({"name": ")" + name + R"("})" : json));
    }
    // Starts the install as a routine and steps until the end flag is set, so the caller gets a
    // manager that is ready to load.
    RsLoadManager& Installed() {
        RsLoadManager& m = RsLoadManager::Instance();
        GameDriver::Instance()->StartRoutine(m.Install());
        engine::testing::StepUntil([&] { return m.IsInstallEnd; });
        return m;
    }
    void PoolsInstalled() { SpawnManager::Instance().Install(); }
};

TEST_F(RsLoadManagerTest, BuiltInModeIsReadyAtOnce) {
    Mode(NuvoFramework::ResLoadType::Resource);
    RsLoadManager& m = RsLoadManager::Instance();
    GameDriver::Instance()->StartRoutine(m.Install());
    // Nothing waits for bundles: the flags stand as soon as the install starts, before
    // any frame and before AfterInit.
    EXPECT_TRUE(m.IsLoadFirstEnd());
    EXPECT_TRUE(m.IsLoadAllEnd());
    engine::Loop::RunUntil([&] { return m.IsInstallEnd; }, 10);
    EXPECT_TRUE(m.IsInstallEnd);
    EXPECT_TRUE(Logged("RsLoadManager.Install  Start"));
    EXPECT_TRUE(Logged("RsLoadManager.Install  End"));
    EXPECT_NE(dynamic_cast<RsLoadResource*>(m.GetRsLoad()), nullptr);
    m.AfterInit();  // nothing to do
    EXPECT_NE(m.Load<engine::AudioClip>("Audios/button"), nullptr);
}

TEST_F(RsLoadManagerTest, BundleModeSetsTheFirstFlagAtTheEndOfInstall) {
    Mode(NuvoFramework::ResLoadType::AssetBundle);
    RsLoadManager& m = RsLoadManager::Instance();
    GameDriver::Instance()->StartRoutine(m.Install());
    // Right after the start the bundle install is still under way, unlike the built-in mode, where
    // both flags already stand here.
    EXPECT_FALSE(m.IsLoadFirstEnd());
    engine::testing::StepUntil([&] { return m.IsInstallEnd; });
    ASSERT_TRUE(m.IsInstallEnd);
    EXPECT_TRUE(m.IsLoadFirstEnd());
    EXPECT_FALSE(m.IsLoadAllEnd());
    // The first flag comes with the install, but the second needs this call and then further
    // steps.
    m.AfterInit();
    EXPECT_TRUE(engine::testing::StepUntil([&] { return m.IsLoadAllEnd(); }));
    EXPECT_NE(m.Load<Template>("Prefabs/Battle/Soldier/Soldier_Zombie"), nullptr);
}

// The short name is what follows the last slash: a path without a slash is its own short name, and
// one that ends in a slash gives an empty name.
TEST_F(RsLoadManagerTest, ShortNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prefabs/UI/StarLoading/Canvas_Loading", "Canvas_Loading"},
        {"Canvas_Loading", "Canvas_Loading"},
        {"Prefabs/UI/", ""},
    };
    for (auto [path, name] : cases) EXPECT_EQ(RsLoadManager::CheckAlternaltiveName(path), name) << path;
}

// The pool is made from "A/Shared" alone, yet "B/Shared" is served from it too, since the lookup
// goes by the short name "Shared". Neither instance is given back in the loop, so the second Get
// cannot reuse the first one.
TEST_F(RsLoadManagerTest, PooledShortNameServesBothPaths) {
    Mode(NuvoFramework::ResLoadType::Resource);
    Stage("A/Shared");
    Stage("B/Shared");
    RsLoadManager& m = Installed();
    PoolsInstalled();
    SpawnManager::Instance().CreatePool("A/Shared", "Page", 1);
    for (const char* path : {"A/Shared", "B/Shared"}) {
        engine::SceneObject* o = m.Get(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_TRUE(SpawnManager::Instance().IsSpawned(o->transform())) << path;
    }
    // With the switch off the same path gives an ordinary instance, although a pool of that name
    // still exists.
    m.UseSpawnPool = false;
    engine::SceneObject* plain = m.Get("B/Shared");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(SpawnManager::Instance().IsSpawned(plain->transform()));
}

// The template carries a Derived. Asking for Base finds nothing even though Derived inherits from
// it, so callers must name the concrete class. A path with no template gives null rather than an
// exception.
TEST_F(RsLoadManagerTest, TypedGetWantsTheExactComponentType) {
    Mode(NuvoFramework::ResLoadType::Resource);
    Stage("Units/Sub", R"({"name": "Sub", "components": [{"type": "RsLoadManagerTest.Derived"}]})");
    RsLoadManager& m = Installed();
    EXPECT_NE(m.Get<Derived>("Units/Sub"), nullptr);
    EXPECT_EQ(m.Get<Base>("Units/Sub"), nullptr);
    EXPECT_EQ(m.Get<Derived>("Units/Missing"), nullptr);
    EXPECT_EQ(m.Get("Units/Missing"), nullptr);
}

TEST_F(RsLoadManagerTest, TypedGetOfAnAssetGivesANewCopyPerCall) {
    Mode(NuvoFramework::ResLoadType::Resource);
    auto* shader = AssetTestHooks::Add("Shaders/Gray", std::make_unique<engine::Shader>("Gray"));
    auto gray = std::make_unique<engine::Material>(shader);
    gray->SetName("Gray");
    gray->SetFloat("_Amount", 0.5f);
    // The pointer to the staged material is kept so that copies can be told apart from it.
    engine::Material* original = AssetTestHooks::Add("Materials/Gray", std::move(gray));
    engine::Sprite* icon = AssetTestHooks::Add("Sprites/Coin", engine::Sprite::FromJson("Coin", R"({"width": 32, "height": 16})"));
    Stage("Units/Sub");
    RsLoadManager& m = Installed();

    engine::Material* a = m.Get<engine::Material>("Materials/Gray");
    engine::Material* b = m.Get<engine::Material>("Materials/Gray");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, original);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Gray(Clone)");
    EXPECT_EQ(a->shader(), shader);
    // Changing one copy to 1 must leave 0.5 in the other copy and in the loaded asset; shared
    // values would show up in either check.
    a->SetFloat("_Amount", 1);
    EXPECT_FLOAT_EQ(b->GetFloat("_Amount"), 0.5f) << "each call has its own values";
    EXPECT_FLOAT_EQ(original->GetFloat("_Amount"), 0.5f);
    engine::Destroy(a);
    EXPECT_TRUE(original->IsAlive()) << "destroying a copy leaves the loaded asset";

    engine::Sprite* coin = m.Get<engine::Sprite>("Sprites/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin, icon);
    // The sprite is copied but its texture is shared, so a copy does not duplicate pixel data.
    EXPECT_EQ(coin->texture(), icon->texture());
    EXPECT_EQ(coin->rect().width, 32);

    engine::SceneObject* instance = m.Get<engine::SceneObject>("Units/Sub");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Sub(Clone)");

    EXPECT_EQ(m.Get<engine::Sprite>("Sprites/Missing"), nullptr);
    // The clip itself loads, as other tests show; it is the copying that fails, giving null and a
    // log entry.
    EXPECT_EQ(m.Get<engine::AudioClip>("Audios/button"), nullptr) << "a clip has no copy";
    EXPECT_TRUE(Logged("An asset of this kind cannot be copied: button"));
}

TEST_F(RsLoadManagerTest, ExplicitLoaderChoice) {
    Mode(NuvoFramework::ResLoadType::Resource);
    RsLoadManager& m = Installed();
    EXPECT_NE(m.Load("Audios/button", 0), nullptr);
    // Loader 0 is the built-in one and 1 the bundle one; an index without a loader gives null.
    EXPECT_EQ(m.Load("Audios/button", 1), nullptr);  // no bundle loader in this mode
    EXPECT_EQ(m.Load("Audios/button", 7), nullptr);
    int calls = 0;
    // The weights tell the outcomes apart: 1 for an asset, 100 for a null result, 1000 for a
    // callback from loader 7. A total of 1 means one successful call and no callback for the
    // unknown index.
    m.LoadAsync("Audios/button", 0, [&](engine::Asset* a) { calls += a ? 1 : 100; });
    m.LoadAsync("Audios/button", 7, [&](engine::Asset*) { calls += 1000; });
    engine::Loop::StepFrames(3, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RsLoadManagerTest, DestroyGivesPooledBackAndDestroysOthers) {
    Mode(NuvoFramework::ResLoadType::Resource);
    Stage("Fx/Spark");
    Stage("Fx/Smoke");
    RsLoadManager& m = Installed();
    PoolsInstalled();
    SpawnManager::Instance().CreatePool("Fx/Spark", "Fx", 1);
    engine::SceneObject* pooled = m.Get("Fx/Spark");
    // Held by Ref because this object is going to be destroyed and the test then checks that the
    // reference reads as empty. The pooled one survives, so a plain pointer is enough.
    engine::Ref<engine::SceneObject> plain(m.Get("Fx/Smoke"));
    RsLoadManagerSystem::Destroy(pooled);
    RsLoadManagerSystem::Destroy(plain.get());
    // A frame has to pass before the results are read, as engine::Destroy does not act on the
    // spot.
    engine::Loop::Step(0.1);
    EXPECT_FALSE(pooled->IsActiveSelf());
    EXPECT_FALSE(SpawnManager::Instance().IsSpawned(pooled->transform()));
    EXPECT_FALSE(plain);
    try {
        // The cast picks the scene object overload; a bare nullptr would fit the transform
        // overload equally well and not compile.
        RsLoadManagerSystem::Destroy(static_cast<engine::SceneObject*>(nullptr));
        FAIL() << "no error";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "被销毁对象为空");
    }
}

}  // namespace
