/*
 * Drives a vertical list through refills, jumps, scrolls, drags and wheel turns, then checks which
 * rows are bound and where they lie. The fixture registers a row template of 100 x 100 and builds
 * lists 500 high on a canvas, so five rows fill a view and most expected numbers follow from that.
 * Cells write each update into a log shared with the fixture, which shows what was bound, how
 * often and in which order. Input is injected and takes effect as the loop is stepped, mostly at
 * 30 frames a second, so tests step between acting and checking.
 */
#include "ui/listview/RondixRect.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/input/InputInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIHitTester.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/GameException.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/testing/UiTestBase.h"

namespace {

using engine::UiRect;
using engine::SceneObject;
using engine::Vector2;

// Owned by the fixture and written by the cells through a raw pointer, so it has to outlive the
// lists that hold those cells.
struct Seen {
    std::vector<std::string> log;
};

class RowCell : public BaseScrollElement {
public:
    explicit RowCell(Seen* seen) : seen_(seen) {}
    // An entry reads "list id:row", the same form `Rows` builds, so a log can be compared with an
    // expected range directly.
    void UpdateInfo(MsgArgs*) override { seen_->log.push_back(std::to_string(linkedTransID) + ":" + std::to_string(index)); }
    void SetElement() override {}
    void Dispose() override {}

private:
    Seen* seen_;
};

class RondixRectTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        const std::string path = "UI/Element_Row";
        rowName = RsLoadManager::CheckAlternaltiveName(path);
        // The template is stored under the path but named with the converted name, which is also
        // what `MakeList` gives the template source. The 100 x 100 size is the unit behind the row
        // positions expected in the tests.
        engine::AssetTestHooks::Add(path, engine::Template::FromJson(rowName, R"({"name": ")" + rowName +
                                                                                  R"(", "rect": {"sizeOffset": [100, 100]}})"));
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(path, "List", 0);
        SceneObject* es = SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        canvas = SceneObject::Create("Canvas");
        engine::UiRect::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UIHitTester>();
    }

    /// A list of `width` x 500 in the middle of the screen; `columns` > 0 puts a grid on the content.
    /// A fitter makes the content as long as its rows (and a refill then binds every row).
    RondixVerticalRect* MakeList(const std::string& name, int columns = 0, bool fitted = true,
                                 engine::GridLayoutGroup::Constraint c = engine::GridLayoutGroup::Constraint::FixedColumnCount) {
        SceneObject* view = SceneObject::Create(name);
        auto* vr = UiRect::Ensure(view);
        vr->SetParent(canvas->transform(), false);
        // One column or none gives a width of 100, three columns give 300, so a grid line of
        // 100-wide rows just fits.
        vr->SetSizeOffset({100.0f * std::max(1, columns), 500});
        view->AddComponent<engine::Image>();
        SceneObject* content = SceneObject::Create("Content");
        auto* cr = UiRect::Ensure(content);
        cr->SetParent(vr, false);
        // Anchored and pivoted at the view's top edge, the content has y 0 when its first child
        // starts at the view's start. A positive y means it has moved up, toward the end of the
        // list; a negative y means it was pulled past the start.
        cr->SetAnchorMin({0, 1});
        cr->SetAnchorMax({1, 1});
        cr->SetPivot({0.5f, 1});
        cr->SetSizeOffset({0, 0});
        cr->SetAnchorPosition({0, 0});
        if (columns > 0) {
            auto* g = content->AddComponent<engine::GridLayoutGroup>();
            g->constraint = c;
            g->constraintCount = columns;
        } else {
            content->AddComponent<engine::VerticalLayoutGroup>();
        }
        if (fitted)
            content->AddComponent<engine::SizeFitter>()->verticalFit = engine::SizeFitter::FitMode::PreferredSize;
        // The list is added while the view is inactive so that `m_Content` is already set when the
        // view is switched on.
        view->SetActive(false);
        auto* list = view->AddComponent<RondixVerticalRect>();
        list->m_Content = cr;
        view->SetActive(true);
        list->templateSource = std::make_shared<RondixTemplateSource>();
        list->templateSource->templateName = rowName;
        // Each call makes a new cell, and all of them share this fixture's log. The template
        // source must be in place before the first refill, since it supplies the rows.
        list->templateSource->ExecuteTypeScript = [this] { return std::make_shared<RowCell>(&seen); };
        return list;
    }

    // Covers `from` up to but not including `to`, like `itemTypeStart` and `itemTypeEnd`.
    std::vector<std::string> Rows(RondixRect* list, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i < to; ++i) out.push_back(std::to_string(list->ListId()) + ":" + std::to_string(i));
        return out;
    }
    int Children(RondixRect* list) { return list->m_Content->childCount(); }
    Vector2 Center(RondixRect* list) {
        return dynamic_cast<UiRect*>(list->gameObject()->transform())->WorldRect().center();
    }

    Seen seen;
    std::string rowName;
    SceneObject* canvas = nullptr;
};

TEST_F(RondixRectTest, RefillBindsEveryRowOnceAndTheWheelTrimsToTheWindow) {
    RondixVerticalRect* list = MakeList("List");
    list->totalCount = 30;
    list->RefillCells();
    EXPECT_EQ(seen.log, Rows(list, 0, 30));
    EXPECT_EQ(Children(list), 30);
    // `MakeList` leaves the threshold at 0, so the 150 was put there by the list itself.
    EXPECT_FLOAT_EQ(list->threshold, 150);

    engine::Loop::Step(1.0 / 30);
    // Rows 1.2 to 6.2 in view: below it 150 of threshold keeps row 6 only; above it row 0 stays.
    engine::InputInjection::MousePosition(Center(list));
    // A turn of -120 moves the content up by 120 at the default sensitivity of 1: the view then
    // spans 120 to 620.
    engine::InputInjection::MouseWheel(-120);
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(list->itemTypeStart, 0);
    EXPECT_EQ(list->itemTypeEnd, 7);
    EXPECT_EQ(Children(list), 7);
    // Still 30 entries: trimming gives rows back without binding the remaining ones again.
    EXPECT_EQ(seen.log.size(), 30u);
}

// A content sized to its rows, sent to a row: that row is the first shown, the rows before it
// are not built, and the list still trims to its window once it moves.
TEST_F(RondixRectTest, AFittedListSentToARowShowsItFirstAndBuildsNoRowBeforeIt) {
    for (bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "no fitter");
        RondixVerticalRect* list = MakeList("List", 0, fitted);
        list->totalCount = 30;
        list->RefillCells();
        engine::Loop::Step(1.0 / 30);
        const float top = dynamic_cast<UiRect*>(list->gameObject()->transform())->WorldRect().yMax();
        // Five rows fill the view, so of 30 rows the first shown can be 25 at the latest. Asked
        // for 27, the list starts at 25 and row 27 is child 2, its top 200 below the view's top.
        // Asked for 12, that row is child 0 and sits right at the top.
        const struct {
            int asked, first;
        } cases[] = {{12, 12}, {27, 25}};  // near the end the view fills backward
        for (const auto& c : cases) {
            SCOPED_TRACE(c.asked);
            list->SrollToCell(c.asked, -1);
            engine::Loop::Step(1.0 / 30);
            EXPECT_EQ(list->itemTypeStart, c.first);
            EXPECT_EQ(list->itemTypeEnd, 30);
            EXPECT_EQ(Children(list), 30 - c.first);
            const auto* row = dynamic_cast<UiRect*>(list->m_Content->GetChild(c.asked - c.first));
            EXPECT_NEAR(row->WorldRect().yMax(), top - 100.0f * static_cast<float>(c.asked - c.first), 0.01f);
        }
        // Goes back to row 12 because the last case left the list at its end, where a wheel turn
        // toward the end would have no rows left to move to.
        list->SrollToCell(12, -1);
        engine::Loop::Step(1.0 / 30);
        engine::InputInjection::MousePosition(Center(list));
        engine::InputInjection::MouseWheel(-120);
        engine::Loop::Step(1.0 / 30);
        EXPECT_EQ(list->itemTypeStart, 12);
        EXPECT_EQ(list->itemTypeEnd, 19) << "rows 13.2 to 18.2 in view";
        // The next pass builds its list in the same spot, so this one has to be gone first, or two
        // views would lie under the injected pointer.
        engine::DestroyNow(list->gameObject());
        engine::Loop::Step(1.0 / 30);
    }
}

TEST_F(RondixRectTest, GridRefillStartsOnALineAndRefreshReturnsTheSurplus) {
    RondixVerticalRect* list = MakeList("Grid", 3, false);
    list->totalCount = 30;
    list->RefillCells(7);
    EXPECT_EQ(list->itemTypeStart, 6);

    list->ClearCells();
    list->totalCount = 10;
    list->RefillCells();
    ASSERT_EQ(Children(list), 10);
    // Cleared so that only the refresh is measured. With the count down from 10 to 4 it must bind
    // rows 0 to 3 once each, in order, and take the other six children off the content.
    seen.log.clear();
    list->totalCount = 4;
    list->RefreshCells();
    EXPECT_EQ(seen.log, Rows(list, 0, 4));
    EXPECT_EQ(Children(list), 4);
}

TEST_F(RondixRectTest, ScrollToCellChecksTheIndex) {
    RondixVerticalRect* list = MakeList("List", 0, false);
    list->totalCount = 30;
    list->RefillCells();
    // The range is checked straight after the call with no frame in between, so at speed 0 the
    // jump has to be complete on return.
    list->SrollToCell(5, 0);
    EXPECT_EQ(list->itemTypeStart, 5);
    // These lie just outside the valid range of 0 to 29. Each is logged and leaves the list where
    // it was, at row 5.
    for (int bad : {-1, 30}) {
        list->SrollToCell(bad, 0);
        EXPECT_TRUE(Logged("invalid index " + std::to_string(bad)));
        EXPECT_EQ(list->itemTypeStart, 5);
    }
    // A negative count means there is no last row, so index 100 passes the check that would refuse
    // it with 30 rows.
    list->totalCount = -1;
    list->SrollToCell(100, 0);
    EXPECT_EQ(list->itemTypeStart, 100);
    EXPECT_FALSE(Logged("invalid index 100"));
}

TEST_F(RondixRectTest, ScrollTowardTheEndStopsOnceTheLastRowIsInView) {
    RondixVerticalRect* list = MakeList("List");
    list->totalCount = 30;
    list->RefillCells();
    engine::Loop::Step(1.0 / 30);
    int ends = 0;
    list->ScrollEndHandler.Add([&] { ++ends; });
    // Row 28 can't reach the top: that needs an offset of 2800, while 30 rows in a view of 500
    // allow 3000 - 500 = 2500. The routine therefore has to end on seeing the last row, or it
    // would go on without reaching its target.
    list->SrollToCell(28, 3000);
    engine::Loop::RunUntil([&] { return ends > 0; }, 300);
    // The extra frames would reveal a second end notice, or a list that is still moving.
    engine::Loop::StepFrames(5, 1.0 / 30);
    EXPECT_EQ(ends, 1);
    // Stopped once the last row lies above the view's bottom, not with row 28 at the top.
    ASSERT_EQ(list->itemTypeEnd, 30);
    auto* last = dynamic_cast<UiRect*>(list->m_Content->GetChild(Children(list) - 1));
    const float viewBottom = dynamic_cast<UiRect*>(list->gameObject()->transform())->WorldRect().yMin();
    EXPECT_GE(last->WorldRect().yMin(), viewBottom);
    // At 3000 a second and 30 frames a second a step is 100, so the stop may overshoot by up to
    // that much.
    EXPECT_LE(last->WorldRect().yMin(), viewBottom + 100);  // one step of 100 at most
}

TEST_F(RondixRectTest, AnAnnouncementReachesOnlyItsListAndRefreshRunsAfterUpdate) {
    RondixVerticalRect* a = MakeList("A");
    RondixVerticalRect* b = MakeList("B");
    // Both lists bind rows 0 to 4, so row 3 exists in each and only the list id tells their cells
    // apart.
    for (RondixRect* l : {static_cast<RondixRect*>(a), static_cast<RondixRect*>(b)}) {
        l->totalCount = 5;
        l->RefillCells();
    }
    BaseScrollElement* cell = RondixTemplateSource::GetBindElementScript(a, 3);
    ASSERT_NE(cell, nullptr);
    cell->OnRefresh = [&](int row, BaseScrollElement*) { seen.log.push_back("refresh " + std::to_string(row)); };
    seen.log.clear();
    // Announces row 3 of A alone. If B's cell answered too, its id would appear in the log and
    // break the comparison.
    a->dataSource->ProvideData(a, 3);
    a->RefreshCells();
    const std::string row3 = std::to_string(a->ListId()) + ":3";
    // In full: a:3, refresh 3, a:0, a:1, a:2, a:3, refresh 3, a:4. The callback belongs to one
    // cell and follows that cell's own update, before the next row is announced.
    std::vector<std::string> expected = {row3, "refresh 3"};
    for (const std::string& r : Rows(a, 0, 5)) {
        expected.push_back(r);
        if (r == row3) expected.push_back("refresh 3");
    }
    EXPECT_EQ(seen.log, expected);
}

TEST_F(RondixRectTest, UndraggableListStillMovesByWheelAndScroll) {
    RondixVerticalRect* list = MakeList("List");
    list->totalCount = 30;
    list->RefillCells();
    list->SetIsDragable(false);
    engine::Loop::Step(1.0 / 30);
    const Vector2 c = Center(list);
    // A pan of 200 over the list must leave the content at 0, since dragging is off; the wheel
    // below still moves it by its full 40.
    engine::InputInjection::DrivePan(0, c, c + Vector2(0, 200), 4, 1.0 / 30);
    EXPECT_FLOAT_EQ(list->m_Content->anchorPosition().y, 0);

    engine::InputInjection::MousePosition(c);
    engine::InputInjection::MouseWheel(-40);
    engine::Loop::Step(1.0 / 30);
    EXPECT_NEAR(list->m_Content->anchorPosition().y, 40, 0.01);

    // This child was put on the content by hand and not by the template source, so handing it back
    // must throw. The `ADD_FAILURE` is reached only when nothing is thrown, which would otherwise
    // pass unnoticed.
    SceneObject* stray = SceneObject::Create("Stray");
    stray->transform()->SetParent(list->m_Content.get());
    try {
        list->templateSource->ReturnObject(list, stray->transform());
        ADD_FAILURE() << "no error";
    } catch (const GameException& e) {
        EXPECT_EQ(std::string(e.what()), "List不存在于事件列表: Stray");
    }
}

TEST_F(RondixRectTest, GridConstraintsAreChecked) {
    RondixVerticalRect* flexible = MakeList("Flexible", 3, true, engine::GridLayoutGroup::Constraint::Flexible);
    // The grid's own count is 3, but with a flexible constraint the list counts one row per line.
    EXPECT_EQ(flexible->contentConstraintCount(), 1);
    EXPECT_TRUE(Logged("[RondixRect] Flexible not supported yet"));
    EXPECT_TRUE(Logged("[RondixVerticalRect] unsupported GridLayoutGroup constraint"));
}

TEST_F(RondixRectTest, ElasticDragPastTheStartPullsBackByTheRubberScale) {
    for (float scale : {1.0f, 2.0f}) {
        RondixVerticalRect* list = MakeList("List");
        list->rubberScale = scale;
        list->totalCount = 30;
        list->RefillCells();
        engine::Loop::Step(1.0 / 30);
        const Vector2 c = Center(list);
        engine::InputInjection::TouchBegin(0, c);
        engine::Loop::Step(1.0 / 30);
        // The expected pull counts from this point, not from the touch: of the 70 moved in all, 50
        // remain.
        engine::InputInjection::TouchMove(0, c - Vector2(0, 20));
        engine::Loop::Step(1.0 / 30);
        engine::InputInjection::TouchMove(0, c - Vector2(0, 70));
        engine::Loop::Step(1.0 / 30);
        // Worked out for a view of 500: 50 * 0.55 / 500 = 0.055, and 1 - 1 / 1.055 is about
        // 0.0521, which times 500 gives about 26.1. A scale of 2 doubles that to about 52.1. The
        // sign is negative because the content moves down, past its start.
        const float pull = (1 - 1 / (50 * 0.55f / 500 + 1)) * 500 * scale;
        EXPECT_NEAR(list->m_Content->anchorPosition().y, -pull, 0.01) << scale;
        engine::InputInjection::TouchEnd(0);
        // Two seconds after release the elastic movement must have brought the content back to its
        // start.
        engine::Loop::StepFrames(60, 1.0 / 30);
        EXPECT_NEAR(list->m_Content->anchorPosition().y, 0, 0.5) << scale;
        engine::DestroyNow(list->gameObject());
    }
}

TEST_F(RondixRectTest, ADragEitherWayKeepsRowsBoundWithOrWithoutAFitter) {
    for (bool fitted : {false, true}) {
        for (float pull : {200.0f, -200.0f}) {  // toward the start, toward the end
            SCOPED_TRACE(std::string(fitted ? "fitted, " : "no fitter, ") + (pull > 0 ? "toward the start" : "toward the end"));
            RondixVerticalRect* list = MakeList("List", 0, fitted);
            list->totalCount = 30;
            // Starting at row 5 leaves rows unbound before the window, so the drag toward the
            // start has something to bring in.
            list->RefillCells(5);
            engine::Loop::Step(1.0 / 30);
            const Vector2 c = Center(list);
            // A positive pull moves the pointer down and draws earlier rows in; a negative one
            // moves it up toward the end.
            engine::InputInjection::DrivePan(0, c, c - Vector2(0, pull), 6, 1.0 / 30);
            // Three seconds let the inertia left by the pan run out before the rows are counted.
            engine::Loop::StepFrames(90, 1.0 / 30);
            EXPECT_LT(list->itemTypeStart, list->itemTypeEnd);
            EXPECT_LE(list->itemTypeEnd, 30);
            // A child beyond the range would be a row taken off the range but left on the content;
            // fewer would mean a row counted but not built.
            EXPECT_EQ(Children(list), list->itemTypeEnd - list->itemTypeStart) << "every child is a bound row";
            // The rows left are the ones in view: the view's middle lies on one of them.
            const float middle = Center(list).y;
            bool covered = false;
            for (int i = 0; i < Children(list); ++i) {
                const engine::Rect r = dynamic_cast<UiRect*>(list->m_Content->GetChild(i))->WorldRect();
                covered = covered || (r.yMin() <= middle && middle <= r.yMax());
            }
            EXPECT_TRUE(covered);
            engine::DestroyNow(list->gameObject());
            engine::Loop::Step(1.0 / 30);
        }
    }
}

TEST_F(RondixRectTest, RefillFromEndShowsTheLastRowsAtTheViewsEnd) {
    struct Case {
        int offset;
        bool alignStart;
        int start, end;
        float position;
    };
    // A view of 450 holds four and a half rows of 100; five are bound to fill it.
    const Case cases[] = {{0, false, 25, 30, 50}, {0, true, 25, 30, 0}, {3, false, 22, 27, 50}, {30, false, 0, 5, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + (c.alignStart ? " aligned at the start" : ""));
        RondixVerticalRect* list = MakeList("List", 0, false);
        // Shrunk before the refill, because the view's height decides how many rows are bound.
        dynamic_cast<UiRect*>(list->gameObject()->transform())->SetSizeOffset({100, 450});
        list->totalCount = 30;
        seen.log.clear();
        list->RefillCellsFromEnd(c.offset, c.alignStart);
        EXPECT_EQ(list->itemTypeStart, c.start);
        EXPECT_EQ(list->itemTypeEnd, c.end);
        EXPECT_EQ(Children(list), c.end - c.start);
        EXPECT_EQ(seen.log.size(), static_cast<std::size_t>(c.end - c.start)) << "each row bound once";
        // Five rows take 500, which is 50 more than the view. Ending the last row at the view's
        // end puts the content at 50; aligning at the start puts it at 0. Offset 3 ends the range
        // at 30 - 3 = 27. Offset 30 leaves no rows to go back over, so the view is filled with
        // rows 0 to 4.
        EXPECT_FLOAT_EQ(list->m_Content->anchorPosition().y, c.position);
        engine::DestroyNow(list->gameObject());
    }

    RondixVerticalRect* grid = MakeList("Grid", 3, false);
    // Ten rows make four lines, 400 high, so they all fit in the view of 500.
    grid->totalCount = 10;
    grid->RefillCellsFromEnd();
    EXPECT_EQ(grid->itemTypeStart, 0) << "a short list fills from its first line";
    EXPECT_EQ(grid->itemTypeEnd, 10);
    grid->totalCount = 30;
    // Skipping one row makes 28 the last wanted, and its line holds 27 to 29, so the end is
    // rounded up to 30.
    grid->RefillCellsFromEnd(1);
    EXPECT_EQ(grid->itemTypeStart % 3, 0) << "lines start on a multiple of the line length";
    EXPECT_EQ(grid->itemTypeEnd, 30) << "the line holding row 28 is shown whole";
}

TEST_F(RondixRectTest, RowObjectsReplaceTheBroadcastUntilTheCellsAreCleared) {
    RondixVerticalRect* list = MakeList("List");
    // The source over these objects handles each row itself and logs it, so the cells' own log has
    // to stay empty.
    list->SetObjectsToFill({std::string("a"), std::string("b")});
    list->totalCount = 2;
    list->RefillCells();
    EXPECT_TRUE(seen.log.empty()) << "no row reaches the cells through the bus";
    EXPECT_TRUE(Logged("  UI元件： List以下子对象Index 0更新"));
    EXPECT_TRUE(Logged("  UI元件： List以下子对象Index 1更新"));

    // Clearing drops the row objects, and the same refill now reaches the cells through the bus
    // again. The count is set anew before refilling.
    list->ClearCells();
    list->totalCount = 2;
    list->RefillCells();
    EXPECT_EQ(seen.log, Rows(list, 0, 2));
}

}  // namespace
