/*
 * Checks that the layout pass does enough and no more: a change must leave its hierarchy as a full
 * pass would, and must not lay out the others. `MakeRow` builds a nested row whose width depends
 * on a text two levels down, `CountedRow` tells how often a row was laid out, and `ExpectSettled`
 * forces a full layout and compares. Changes are made between frames, since the UI phase of the
 * next frame is what answers them.
 */
#include "engine/ui/LayoutPass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A row that counts its layouts.
class CountedRow : public HorizontalLayoutGroup {
public:
    void SetLayout() override {
        // Counts calls, not effects: a layout that moves nothing still counts, which is how the
        // tests notice needless work. A forced rebuild counts too.
        ++layouts;
        HorizontalLayoutGroup::SetLayout();
    }
    int layouts = 0;
};

class LayoutPassTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    static UiRect* Rect(const char* name, Transform* parent, Vector2 size = {50, 20}) {
        auto* rt = UiRect::Ensure(SceneObject::Create(name));
        // Without a parent the rectangle is the top of a hierarchy of its own, which is the unit
        // the pass picks by.
        if (parent) rt->SetParent(parent, false);
        rt->SetSizeOffset(size);
        return rt;
    }
    // A row holding a fixed cell and a cell sized by its label, which sizes itself to its text.
    struct Row {
        CountedRow* group;
        UiRect *first, *fitted, *label, *last;
        Text* text;
    };
    static Row MakeRow(const char* name) {
        Row r{};
        UiRect* root = Rect(name, nullptr, {600, 100});
        r.group = root->gameObject()->AddComponent<CountedRow>();
        r.group->spacing = 4;
        r.first = Rect("First", root);
        r.fitted = Rect("Fitted", root);
        r.fitted->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // This cell has a fitter and a group. The pass takes the label first, then this fitter,
        // then this group and last the row, so a new text width climbs to the row in one pass.
        r.fitted->gameObject()->AddComponent<SizeFitter>()->horizontalFit = SizeFitter::FitMode::PreferredSize;
        r.label = Rect("Label", r.fitted);
        r.text = r.label->gameObject()->AddComponent<Text>();
        r.text->SetText("ab");
        r.label->gameObject()->AddComponent<SizeFitter>()->horizontalFit = SizeFitter::FitMode::PreferredSize;
        r.last = Rect("Last", root);
        return r;
    }
    static void Frames(int n = 1) { Loop::StepFrames(n, 1.0 / 30); }

    // Every rectangle value below `t`, to tell whether a pass changed anything.
    static void Snapshot(const Transform* t, std::vector<float>& out) {
        // A plain transform adds no values, but its children are still visited. The walk order is
        // fixed, so two snapshots compare value by value.
        if (const auto* r = dynamic_cast<const UiRect*>(t)) {
            for (Vector2 v : {r->anchorMin(), r->anchorMax(), r->sizeOffset(), r->anchorPosition()}) {
                out.push_back(v.x);
                out.push_back(v.y);
            }
        }
        for (const Transform* c : t->children()) Snapshot(c, out);
    }
    // Fails when laying out everything under `root` now would still change it.
    static void ExpectSettled(UiRect* root, const std::string& after) {
        std::vector<float> before, again;
        Snapshot(root, before);
        // This really lays the hierarchy out, so it can also mend what it finds; the first
        // snapshot has to come before it.
        LayoutPass::ForceRebuildLayoutImmediate(root);
        Snapshot(root, again);
        EXPECT_EQ(before, again) << "a pass over everything would still change the layout after " << after;
    }
};

TEST_F(LayoutPassTest, AChangeDeepUnderAGroupLaysItOutAsAPassOverEverythingWould) {
    Row row = MakeRow("Row");
    auto* root = static_cast<UiRect*>(row.group->transform());
    // Cells from the left, 4 apart: the last one's centre is 50 + 4 + fitted width + 4 + 25 in.
    const auto expectPlaced = [&](const char* after) {
        EXPECT_FLOAT_EQ(row.last->anchorPosition().x, 83 + row.fitted->rect().width) << after;
        ExpectSettled(root, after);
    };
    Frames();
    EXPECT_FLOAT_EQ(row.label->rect().width, row.text->preferredWidth());
    EXPECT_FLOAT_EQ(row.fitted->rect().width, row.label->rect().width);
    expectPlaced("the first frame");
    const float narrow = row.fitted->rect().width;

    row.text->SetText("abcdefgh");
    Frames();
    EXPECT_FLOAT_EQ(row.label->rect().width, row.text->preferredWidth());
    EXPECT_GT(row.fitted->rect().width, narrow);
    expectPlaced("a text two levels down");

    row.label->gameObject()->SetActive(false);
    Frames();
    // A hidden child takes no part in its group, so with no padding nothing is left to ask for any
    // width.
    EXPECT_FLOAT_EQ(row.fitted->rect().width, 0) << "an empty cell";
    expectPlaced("the label hidden");

    // Changed while its row is hidden, laid out when the row shows again.
    root->gameObject()->SetActive(false);
    row.label->gameObject()->SetActive(true);
    row.text->SetText("abcd");
    Frames();
    // The pass skips hidden rectangles, and the frame above has used up any change noted until
    // then. Showing the row has to count as a change itself, or the new text would keep its old
    // width.
    root->gameObject()->SetActive(true);
    Frames();
    EXPECT_FLOAT_EQ(row.fitted->rect().width, row.text->preferredWidth());
    expectPlaced("a change made while hidden");
}

TEST_F(LayoutPassTest, OnlyTheHierarchiesAChangeReachesAreLaidOut) {
    Row a = MakeRow("A"), b = MakeRow("B");
    SceneObject* bullet = SceneObject::Create("Bullet");
    Text* floating = UiRect::Ensure(SceneObject::Create("Floating"))->gameObject()->AddComponent<Text>();
    // Whether each row is laid out in the frame after a change (the frames before let the
    // last change's layouts settle).
    const auto laidOut = [&](const std::function<void()>& act) {
        // Changes that layouts make are left for the following pass, so one frame is not enough to
        // get quiet; leftovers would be counted as the work of `act`.
        Frames(3);
        const std::pair<int, int> now{a.group->layouts, b.group->layouts};
        act();
        Frames();
        return std::pair{a.group->layouts - now.first, b.group->layouts - now.second};
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::pair<int, int> laidOut;
    };
    const Case cases[] = {
        {"nothing", [] {}, {0, 0}},
        {"an object far from any layout turned off, made and destroyed",
         [&] {
             // None of these objects has a group or fitter on it, on its parent or below it, so
             // neither row may be touched.
             bullet->SetActive(!bullet->IsActiveSelf());
             Destroy(SceneObject::Create("Spark"));
             floating->SetText(floating->text() + "1");
         },
         {0, 0}},
        {"a text deep in A", [&] { a.text->SetText(a.text->text() + "x"); }, {1, 0}},
        {"a cell of B resized", [&] { b.first->SetSizeOffset(b.first->sizeOffset() + Vector2{1, 0}); }, {0, 1}},
        {"a child added to A", [&] { Rect("New", a.group->transform()); }, {1, 0}},
        {"the first cell of A moved to B",
         [&] { a.first->SetParent(b.group->transform(), false); }, {1, 1}},
        {"a text deep in B", [&] { b.text->SetText("y"); }, {0, 1}},
        {"the screen resized", [] { Screen::SetResolution(1080, 2400); }, {1, 1}},
    };
    // The cases run in order on the same two rows, so each starts from what the earlier ones left,
    // such as B holding A's first cell.
    for (const Case& c : cases) EXPECT_EQ(laidOut(c.act), c.laidOut) << c.what;

    // A child placed by hand in an untouched row keeps its place until its row changes.
    Frames(3);
    const Vector2 placed = b.last->anchorPosition();
    const Vector2 byHand = placed + Vector2{0, 30};
    // The move by hand is itself a change in B, but it is not laid out before the next frame.
    b.last->SetAnchorPosition(byHand);
    a.text->SetText("zz");
    Frames();
    // The pass for this frame was asked for by A and by the hand move.
    EXPECT_EQ(b.last->anchorPosition(), byHand);
    b.text->SetText("zzz");
    Frames();
    EXPECT_FLOAT_EQ(b.last->anchorPosition().y, placed.y);
}

TEST_F(LayoutPassTest, AGroupMovedToAnotherHierarchyIsLaidOutThereAndFollowsItsChanges) {
    Row row = MakeRow("Row");
    UiRect* other = Rect("Other", nullptr, {300, 300});
    UiRect* box = Rect("Box", nullptr, {200, 50});
    auto* group = box->gameObject()->AddComponent<CountedRow>();
    UiRect* cell = Rect("Cell", box);
    Frames();
    // Moved under a rectangle of another size, and under a group.
    box->SetParent(other, false);
    // Stretched across its parent, the box is as wide as the parent plus its own 200, so a parent
    // 400 wide makes it 600.
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({1, 0});
    Frames(3);
    int before = group->layouts;
    other->SetSizeOffset({400, 300});
    Frames();
    EXPECT_EQ(group->layouts, before + 1) << "its new parent resized";
    EXPECT_FLOAT_EQ(box->rect().width, 600);
    box->SetParent(row.group->transform(), false);
    Frames(3);
    // The cell starts at 0 in its box, and half its width of 50 puts its centre at 25.
    EXPECT_EQ(cell->anchorPosition().x, 25.0f);
    before = group->layouts;
    // Nothing under this rectangle carries a layout any more, so its resize must no longer lead to
    // the box.
    other->SetSizeOffset({500, 300});
    Frames();
    EXPECT_EQ(group->layouts, before) << "its old parent resized";
    row.text->SetText("moved");
    Frames();
    // Under a running row the box is no longer a starting point of its own. It is laid out on the
    // way through the row, once and not twice.
    EXPECT_EQ(group->layouts, before + 1) << "laid out with the row it joined";
    Frames(2);
    ExpectSettled(static_cast<UiRect*>(row.group->transform()), "the move");
}

}  // namespace
}  // namespace engine
