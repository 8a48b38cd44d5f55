/*
 * Builds real lists from a small JSON template and checks what they hold after refilling, clearing
 * and switching modes. Make assembles a view with a content child and a ListScroll, and each test
 * then drives the list through TotalCount and RefillCells. Results are read back from the
 * content's children, the index fields and the Refresh callback.
 */
#include "ui/listview/ListScroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/testing/UiTestBase.h"

namespace {

using engine::UiRect;
using engine::SceneObject;

class ListScrollTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        // The template is 80 wide and 40 high, which is where the row size of 40 in the vertical
        // test comes from. Its anchor position is deliberately not zero.
        engine::AssetTestHooks::Add("UI/Element_Line", engine::Template::FromJson("Element_Line", R"({"name": "Element_Line",
            "rect": {"sizeOffset": [80, 40], "anchorPosition": [7, 9]}})"));
    }
    /// A list whose content has a vertical layout and a fitter, or a grid of 60 x 30 cells.
    ListScroll* Make(bool grid = false) {
        SceneObject* view = SceneObject::Create("Scroll");
        UiRect::Ensure(view);
        SceneObject* c = SceneObject::Create("Content");
        auto* rect = UiRect::Ensure(c);
        rect->SetParent(view->transform(), false);
        if (grid) {
            c->AddComponent<engine::GridLayoutGroup>()->cellSize = {60, 30};
        } else {
            c->AddComponent<engine::VerticalLayoutGroup>();
        }
        c->AddComponent<engine::SizeFitter>();
        // The view is inactive while the component is added, so content, template path and layout
        // type are all set before activation.
        view->SetActive(false);
        auto* list = view->AddComponent<ListScroll>();
        list->content = rect;
        list->TemplatePath = "UI/Element_Line";
        list->layoutTP = grid ? LayoutTP::Grid : LayoutTP::Vertical;
        view->SetActive(true);
        return list;
    }
};

TEST_F(ListScrollTest, RefillMakesEveryRowAtTheContentsOrigin) {
    ListScroll* list = Make();
    ASSERT_TRUE(list->LayoutGroup);
    ASSERT_TRUE(list->sizeFitter);
    std::vector<int> refreshed;
    // Records the order of the calls as well as the rows, so a repeated or skipped row fails the
    // comparison below.
    list->Refresh = [&](int index, UiRect* row) {
        refreshed.push_back(index);
        EXPECT_EQ(row->parent(), list->content.get());
        EXPECT_EQ(row->localScale(), engine::Vector3(1, 1, 1));
    };
    list->TotalCount = 3;
    list->RefillCells();
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->content->childCount(), 3);
    EXPECT_EQ(list->StarIndex, 0);
    // EndIndex is the last row itself, not one past it: three rows give 2.
    EXPECT_EQ(list->EndIndex, 2);
    EXPECT_FLOAT_EQ(list->ItemSize, 40);

    refreshed.clear();
    list->TotalCount = 2;
    list->RefillCells();
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1})) << "the old rows are gone before the new ones count";
    EXPECT_EQ(list->content->childCount(), 2);
    EXPECT_EQ(list->EndIndex, 1);

    list->ClearCells();
    EXPECT_EQ(list->content->childCount(), 0);
    // An empty list reports 0 here, not -1.
    EXPECT_EQ(list->EndIndex, 0);
}

TEST_F(ListScrollTest, LoopModeSwitchesTheLayoutOffAndOnlyClears) {
    ListScroll* list = Make();
    list->TotalCount = 2;
    list->RefillCells();
    list->SetLoop(true);
    EXPECT_FALSE(list->LayoutGroup->enabled());
    EXPECT_FALSE(list->sizeFitter->enabled());
    // TotalCount is still 2, yet a refill in loop mode leaves the content without children.
    list->RefillCells();
    EXPECT_EQ(list->content->childCount(), 0);
    list->SetLoop(false);
    EXPECT_TRUE(list->LayoutGroup->enabled());
    EXPECT_TRUE(list->sizeFitter->enabled());
}

TEST_F(ListScrollTest, AGridTakesItsRowSizeFromTheCellAlongTheAxis) {
    ListScroll* list = Make(true);
    // The list is vertical, so the height of the 60 x 30 cell counts.
    EXPECT_FLOAT_EQ(list->ItemSize, 30);
    engine::DestroyNow(list->gameObject());
    SceneObject* view = SceneObject::Create("Wide");
    UiRect::Ensure(view);
    auto* c = UiRect::Ensure(SceneObject::Create("Content"));
    c->SetParent(view->transform(), false);
    c->gameObject()->AddComponent<engine::GridLayoutGroup>()->cellSize = {60, 30};
    view->SetActive(false);
    auto* wide = view->AddComponent<ListScroll>();
    wide->content = c;
    // No template path is given: the size has to come from the grid's cell, whose width counts
    // once vertical is off.
    wide->layoutTP = LayoutTP::Grid;
    wide->vertical = false;
    view->SetActive(true);
    EXPECT_FLOAT_EQ(wide->ItemSize, 60);
}

}  // namespace
