/*
 * Exercises toggles alone, in groups, from templates and through a simulated screen tap. Most
 * tests build toggles with Make, whose listeners append to one shared log, so a single string
 * comparison checks who was told, what they were told and in which order. Tests clear the log
 * between steps when only the later changes matter.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestHooks.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

class ToggleTest : public testing::EngineTest {
protected:
    /// Toggles named "A", "B", ... each logging "<name><0|1>" on a change.
    Toggle* Make(const std::string& name, ToggleGroup* group = nullptr) {
        auto* t = SceneObject::Create(name)->AddComponent<Toggle>();
        // The group is joined before the listener is added, so nothing from joining reaches the
        // log.
        t->SetGroup(group);
        t->onValueChanged().AddListener([this, name](bool on) { log += name + (on ? "1" : "0") + " "; });
        return t;
    }
    // Calls the click handler directly, so no canvas, raycast or event system is needed.
    static void Tap(Toggle* t) {
        PointerEvent e;
        t->OnPointerClick(e);
    }
    std::string log;
};

TEST_F(ToggleTest, ListenersHearOnlyChangesAndCanBeRemoved) {
    Toggle* a = Make("A");
    a->SetIsOn(false);
    a->SetIsOn(true);
    a->SetIsOn(true);
    EXPECT_EQ(log, "A1 ");
    // The silent set leaves the log alone but does change the state, so the next SetIsOn(true)
    // counts as a change and logs a second "A1 ".
    a->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(a->isOn());

    int extra = 0;
    const HandlerKey key = a->onValueChanged().AddListener([&](bool) { ++extra; });
    a->SetIsOn(true);
    // The counter heard only the switch to on; the switch to off still reaches the log, through
    // the listener Make added.
    a->onValueChanged().RemoveListener(key);
    a->SetIsOn(false);
    EXPECT_EQ(extra, 1);
    // With no listeners left, the last switch to on adds nothing to the log.
    a->onValueChanged().RemoveAllListeners();
    a->SetIsOn(true);
    EXPECT_EQ(log, "A1 A1 A0 ");
}

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffFirstAndTapsCannotSwitchOffInAGroup) {
    auto* group = SceneObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make("A", group);
    Toggle* b = Make("B", group);
    Toggle* c = Make("C", group);
    a->SetIsOn(true);
    // B's state is set first, then the group turns A off and A's listeners run, and B's own
    // listeners run last.
    b->SetIsOn(true);
    EXPECT_EQ(log, "A1 A0 B1 ") << "the others are off when the new one's listeners run";
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());

    log.clear();
    Tap(b);
    EXPECT_TRUE(b->isOn()) << "no switching off by a tap";
    Tap(c);
    EXPECT_EQ(log, "B0 C1 ");
    // The ban on switching off is checked in the click handler, not in SetIsOn, so this call goes
    // through.
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn()) << "code may switch the last one off";

    group->allowSwitchOff = true;
    log.clear();
    // No other member is on here, so the log holds just A's two flips.
    Tap(a);
    Tap(a);
    EXPECT_EQ(log, "A1 A0 ");

    c->SetInteractable(false);
    Tap(c);
    EXPECT_FALSE(c->isOn()) << "a toggle that is not interactable takes no tap";
    c->SetIsOn(true);
    EXPECT_TRUE(c->isOn()) << "code still sets it";
    // Puts C back to off and interactable, so that inactivity is the one thing left to stop the
    // next tap.
    c->SetIsOn(false);
    c->SetInteractable(true);

    c->gameObject()->SetActive(false);
    Tap(c);
    EXPECT_FALSE(c->isOn()) << "an inactive toggle takes no tap";
}

TEST_F(ToggleTest, JoiningWhileOnTurnsTheOthersOffAndADestroyedToggleLeaves) {
    auto* group = SceneObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make("A", group);
    a->SetIsOn(true);
    Toggle* b = Make("B");
    // B is on before it joins, so joining changes no state of its own and its listener stays
    // silent; only A logs.
    b->SetIsOn(true);
    log.clear();
    b->SetGroup(group);
    EXPECT_EQ(log, "A0 ");

    auto* other = SceneObject::Create("Other")->AddComponent<ToggleGroup>();
    // Moving to another group removes A from the first one, which leaves B as its sole member.
    a->SetGroup(other);
    EXPECT_EQ(group->toggles(), std::vector<Toggle*>{b});
    // Destruction runs OnDestroy, which leaves the group through SetGroup(nullptr).
    DestroyNow(b->gameObject());
    EXPECT_TRUE(group->toggles().empty());
}

TEST_F(ToggleTest, TemplatesSetTheStateAndTheGroupByPath) {
    // "Stray" names a path that leads to no group, so it must end up with none and leave a log
    // line. "Two" turns off interactable, while "One" leaves it at its default of true.
    auto t = Template::FromJson("Tabs", R"({"name": "Tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
      "children": [
        {"name": "One", "components": [{"type": "Toggle", "isOn": true, "group": ""}]},
        {"name": "Two", "components": [{"type": "Toggle", "group": "", "interactable": false}]},
        {"name": "Stray", "components": [{"type": "Toggle", "group": "Nowhere"}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* group = root->GetComponent<ToggleGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->allowSwitchOff);
    auto* one = root->transform()->Find("One")->gameObject()->GetComponent<Toggle>();
    auto* two = root->transform()->Find("Two")->gameObject()->GetComponent<Toggle>();
    EXPECT_TRUE(one->isOn());
    EXPECT_FALSE(two->isOn());
    EXPECT_TRUE(one->interactable());
    EXPECT_FALSE(two->interactable());
    // Members come in joining order, which here matches the order of the children.
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{one, two}));
    EXPECT_EQ(root->transform()->Find("Stray")->gameObject()->GetComponent<Toggle>()->group(), nullptr);
    EXPECT_TRUE(Logged("\"group\" names no node with a ToggleGroup"));
}

// Covers the whole route from a screen tap to the listener. The canvas needs its UIHitTester and
// the tab its Image, since the raycast tests graphics, on canvases that carry that marker.
TEST_F(ToggleTest, ATapOnTheScreenReachesTheToggleUnderThePointer) {
    // Matches the scaler's reference resolution in the template.
    Screen::SetResolution(1080, 1920);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto t = Template::FromJson("Canvas_Tabs", R"({"name": "Canvas_Tabs",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}, {"type": "UIHitTester"}],
      "children": [{"name": "Tab", "rect": {"sizeOffset": [100, 100]}, "components": [{"type": "Image"}, {"type": "Toggle"}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* tab = root->transform()->Find("Tab")->gameObject()->GetComponent<Toggle>();
    tab->onValueChanged().AddListener([this](bool on) { log += on ? "1" : "0"; });
    // The path starts with the instantiated root's name, which carries the "(Clone)" suffix, and
    // the returned object shows what the tap hit.
    EXPECT_EQ(UITestHooks::Tap("Canvas_Tabs(Clone)/Tab"), tab->gameObject());
    // The tab has no group, so a second tap may switch it off, giving "1" and then "0".
    UITestHooks::Tap("Canvas_Tabs(Clone)/Tab");
    EXPECT_EQ(log, "10");
}

}  // namespace
}  // namespace engine
