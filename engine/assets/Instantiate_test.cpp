/*
 * Checks template copying from JSON text to woken components, including what is logged when the
 * text or the settings are bad. A Probe behaviour, registered for each test, writes its callbacks
 * to a shared list, so tests can compare both which callbacks ran and in what order. Most
 * templates are handed to the asset store by Load, while the sprite test keeps its own in
 * unique_ptrs. Tests that look for a log line in a loop clear the console first.
 */
#include "engine/assets/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Loop.h"
#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Shared by all probes, in call order. SetUp empties it, and a test clears it again before
// checking a later step by itself.
std::vector<std::string> g_calls;

// The callbacks record the label, so a correct list also proves that settings were applied before
// Awake ran.
class Probe : public Behaviour {
public:
    std::string label;
    SceneObject* target = nullptr;

protected:
    void Awake() override { g_calls.push_back("Awake " + label); }
    void OnEnable() override { g_calls.push_back("OnEnable " + label); }
};

// The root's target names a node built after it, which resolves only if settings wait for the
// whole tree. Icon is disabled but active and Hidden is inactive, so the two cases can be told
// apart. Body's two-number position leaves z at 0.
const char* kPanel = R"({
  "name": "Panel", "layer": 5, "tag": "Player",
  "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
  "components": [{"type": "Probe", "label": "root", "target": "Body/Icon"}],
  "children": [
    {"name": "Body", "transform": {"position": [1, 0]},
     "components": [{"type": "Probe", "label": "body"}],
     "children": [{"name": "Icon", "components": [{"type": "Probe", "label": "icon", "enabled": false}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]}
  ]
})";

class InstantiateTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        // The label is read with at(), which throws when the key is missing; the test of bad
        // settings depends on that. The target is optional. Registering again for each test just
        // replaces the earlier entry.
        ComponentRegistry::Register<Probe>("Probe", [](Probe& p, const nlohmann::json& j, const TemplateContext& ctx) {
            p.label = j.at("label").get<std::string>();
            if (j.contains("target")) p.target = ctx.FindNode(j["target"].get<std::string>());
        });
    }
    // Null when the text is refused. Otherwise the store owns the template and the pointer is only
    // borrowed.
    Template* Load(const char* json, const char* name = "Panel") {
        auto t = Template::FromJson(name, json);
        return t ? AssetStore::Adopt(std::move(t)) : nullptr;
    }
};

TEST_F(InstantiateTest, CopiesTheWholeTreeAndWakesActiveComponentsBeforeReturning) {
    Template* t = Load(kPanel);
    ASSERT_NE(t, nullptr);
    SceneObject* root = Instantiate(t);
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(root->name(), "Panel(Clone)");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 90, 1e-3);
    Transform* icon = root->transform()->Find("Body/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(root->transform()->Find("Body")->localPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(root->transform()->Find("Hidden")->gameObject()->IsActiveSelf());

    // References inside the tree point at the copy, not at another instance.
    auto* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->target, icon->gameObject());
    EXPECT_FALSE(icon->gameObject()->GetComponent<Probe>()->enabled());

    // Disabled and inactive components wake but do not enable (or not at all when inactive).
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake root", "OnEnable root", "Awake body", "OnEnable body",
                                                 "Awake icon"}));
    // Cleared so that the next comparison shows only what activating Hidden causes.
    g_calls.clear();
    root->transform()->Find("Hidden")->gameObject()->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake hidden", "OnEnable hidden"}));

    // A second copy must resolve its target within its own tree, not to the first copy's Icon.
    SceneObject* second = Instantiate(t);
    EXPECT_NE(second, root);
    EXPECT_EQ(second->GetComponent<Probe>()->target, second->transform()->Find("Body/Icon")->gameObject());
}

// Each object of the tree by path: its layer, tag, activity, place and components.
std::string Describe(const Transform* t, const std::string& path = "") {
    const SceneObject* o = t->gameObject();
    const Vector3 p = t->localPosition(), s = t->localScale();
    std::string text = path + o->name() + " layer " + std::to_string(o->layer()) + " " + o->tag() +
                       (o->IsActiveSelf() ? " on" : " off") + " at " + std::to_string(p.x) + "," +
                       std::to_string(p.y) + "," + std::to_string(p.z) + " scale " + std::to_string(s.x) + " turn " +
                       std::to_string(t->localEulerAngles().z);
    for (const auto* probe : o->GetComponents<Probe>())
        text += " [" + probe->label + (probe->enabled() ? "" : " off") + (probe->target ? " -> " + probe->target->name() : "") + "]";
    text += "\n";
    // Children get the parent's path as prefix, so Icon is listed as "Panel(Clone)/Body/Icon". Two
    // trees give equal text only if order and nesting match as well.
    for (int i = 0; i < t->childCount(); ++i) text += Describe(t->GetChild(i), path + o->name() + "/");
    return text;
}

TEST_F(InstantiateTest, ATemplateParsedAtFirstUseBuildsTheSameTreeAndReportsABadTextThen) {
    Template* later = AssetStore::Adopt(Template::FromJsonAtFirstUse("Panel", kPanel));
    Template* bad = AssetStore::Adopt(Template::FromJsonAtFirstUse("Bad", "{"));
    // Neither text has been parsed yet, so even the broken one has logged nothing.
    EXPECT_FALSE(Logged("is not valid"));
    // The first comparison parses the delayed template, and the next line repeats it with the
    // template already parsed.
    EXPECT_EQ(Describe(Instantiate(later)->transform()), Describe(Instantiate(Load(kPanel))->transform()));
    EXPECT_EQ(Describe(Instantiate(later)->transform()), Describe(Instantiate(Load(kPanel))->transform()));
    EXPECT_EQ(Instantiate(bad), nullptr);
    EXPECT_TRUE(Logged("Template Bad is not valid"));
}

// Here the template's own root is inactive, so Instantiate must leave it so, and Awake waits for
// the first SetActive(true).
TEST_F(InstantiateTest, InactiveRootWakesNothingUntilActivated) {
    Template* t = Load(R"({"active": false, "components": [{"type": "Probe", "label": "root"}]})", "Off");
    SceneObject* root = Instantiate(t);
    EXPECT_EQ(root->name(), "Off(Clone)");
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_TRUE(g_calls.empty());
    root->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake root", "OnEnable root"}));
}

TEST_F(InstantiateTest, ParentAndWorldPositionStays) {
    Template* t = Load(R"({"transform": {"position": [1, 1, 0]}})", "Dot");
    SceneObject* holder = SceneObject::Create("Holder");
    holder->transform()->SetLocalPosition(Vector3(10, 0, 0));

    // Without the flag the template's (1, 1, 0) is local to the holder at (10, 0, 0), giving x =
    // 10 + 1 = 11. With it, below, the same values are kept as world values.
    SceneObject* local = Instantiate(t, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->position(), Vector3(11, 1, 0));

    SceneObject* world = Instantiate(t, holder->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 1, 0));
}

TEST_F(InstantiateTest, BadTemplatesAndSettingsAreLoggedNotFatal) {
    struct Case {
        const char* json;
        const char* log;
    };
    // 4294967301 is 2^32 + 5, which would pass as layer 5 if cut to 32 bits, and 6e109 fits no
    // integer type. 32 and -1 are the nearest values outside the range on either side.
    const Case invalid[] = {
        {"{", "Template Bad is not valid"},
        {"[]", "a node is not an object"},
        {R"({"transform": {"position": [1]}})", "\"position\" is not 2 or 3 numbers"},
        {R"({"layer": "five"})", "\"layer\" has the wrong type"},
        {R"({"layer": 6e109})", "\"layer\" is not a layer from 0 to 31"},
        {R"({"layer": 4294967301})", "\"layer\" is not a layer from 0 to 31"},
        {R"({"layer": 32})", "\"layer\" is not a layer from 0 to 31"},
        {R"({"layer": -1})", "\"layer\" is not a layer from 0 to 31"},
        {R"({"components": [{"label": "x"}]})", "has no type"},
        {R"({"children": {}})", "\"children\" is not a list"},
    };
    for (const auto& c : invalid) {
        // Several cases expect the same message, so a line left from the case before would hide a
        // missing one.
        Console::ClearLines();
        EXPECT_EQ(Load(c.json, "Bad"), nullptr) << c.json;
        EXPECT_TRUE(Logged(c.log)) << c.json;
    }

    std::string deep = "{}";
    // Runs MaxDepth + 1 times around the innermost "{}", which gives MaxDepth + 2 nested nodes,
    // past the limit.
    for (int i = 0; i <= Template::MaxDepth; ++i) deep = R"({"children": [)" + deep + "]}";
    EXPECT_EQ(Load(deep.c_str(), "Deep"), nullptr);
    EXPECT_TRUE(Logged("nested too deep"));

    // The first component has an unknown type and is never made. The second has no label, so its
    // hook throws, but the component remains. With the third, which is fine, the root carries two
    // probes.
    Template* t = Load(R"({"components": [{"type": "Nope"}, {"type": "Probe"}, {"type": "Probe", "label": "ok"}],
                           "children": [{"name": "A"}]})", "Mixed");
    SceneObject* root = Instantiate(t);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Logged("Template Mixed: unknown component type \"Nope\""));
    EXPECT_TRUE(Logged("Template Mixed: bad settings of Probe"));
    EXPECT_EQ(root->GetComponents<Probe>().size(), 2u);

    // A number no int holds refuses the component's settings; the object is still built.
    for (const char* number : {"1e300", "-3e9", "4294967297"}) {
        Console::ClearLines();
        // 4294967297 is 2^32 + 1 and would pass as 1 if cut to 32 bits; -3e9 is below the smallest
        // int, -2147483648.
        const std::string text = std::string(R"({"components": [{"type": "Text", "fontSize": )") + number + "}]}";
        SceneObject* built = Instantiate(Load(text.c_str(), "Huge"));
        ASSERT_NE(built, nullptr) << number;
        EXPECT_TRUE(Logged("Template Huge: bad settings of Text")) << number;
        EXPECT_TRUE(Logged("\"fontSize\" is out of range")) << number;
    }
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    EXPECT_TRUE(Logged("Instantiate: the template is null"));
}

TEST_F(InstantiateTest, RegistryAddsByNameOnlyForRegisteredNames) {
    SceneObject* o = SceneObject::Create("O");
    EXPECT_NE(dynamic_cast<Probe*>(ComponentRegistry::Add(*o, "Probe")), nullptr);
    // A real C++ type name that was never registered, so it must be refused like any unknown name.
    EXPECT_EQ(ComponentRegistry::Add(*o, "std::string"), nullptr);
    EXPECT_TRUE(Logged("AddComponent: unknown component type \"std::string\""));
}

TEST_F(InstantiateTest, DestroyedTemplateReadsNull) {
    Template* t = Load(R"({})", "Gone");
    Ref<Template> ref(t);
    Destroy(t);
    // The Ref reads null right after Destroy, before any loop step, so get() below sends
    // Instantiate down its null path. The store's count is checked only after a step.
    EXPECT_FALSE(ref);
    EXPECT_EQ(Instantiate(ref.get()), nullptr);
    Loop::Step(0.1);
    EXPECT_EQ(AssetStore::LiveCount(), 0u);
}

TEST_F(InstantiateTest, SpriteMaterialValuesBelongToEachCopy) {
    // Not adopted by the store: the local unique_ptr keeps the template alive while both copies
    // are made from it.
    auto grey = Template::FromJson("Icon", R"({"name": "Icon",
        "components": [{"type": "SpriteRenderer", "materialFloats": {"_GrayScale": 1}}]})");
    SpriteRenderer* a = Instantiate(grey.get())->GetComponent<SpriteRenderer>();
    SpriteRenderer* b = Instantiate(grey.get())->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->material()->GetFloat("_GrayScale"), 1);
    // Both copies start at 1 from the template. Setting one to 0 would show in the other if they
    // shared a material.
    a->material()->SetFloat("_GrayScale", 0);
    EXPECT_EQ(b->material()->GetFloat("_GrayScale"), 1) << "the copies share no material";
    EXPECT_NE(a->material(), b->material());

    auto plain = Template::FromJson("Plain", R"({"name": "Plain", "components": [{"type": "SpriteRenderer"}]})");
    SpriteRenderer* c = Instantiate(plain.get())->GetComponent<SpriteRenderer>();
    Material* own = c->material();
    EXPECT_EQ(own->GetFloat("_GrayScale"), 0) << "made on first use, with no values";
    // A second call must return the same material, or values set through the first pointer would
    // be lost.
    EXPECT_EQ(c->material(), own);
}

}  // namespace
}  // namespace engine
