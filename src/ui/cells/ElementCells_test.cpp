/*
 * Checks two list cells on hand-built node trees: that they bind their children by path, and that
 * a list refresh reaches a cell only when both list and row match. Refreshes are sent as real
 * broadcasts through the message manager, so the cell's own event registration is tested too.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"
#include "ui/cells/ElementInstance.h"
#include "ui/cells/ElementVertocalItem.h"

namespace {

using engine::UiRect;
using engine::SceneObject;

class ElementCellsTest : public engine::testing::EngineTest {
protected:
    // Gives the object a UI rectangle before parenting it, as the cells look for rectangles; a
    // null parent makes it a root.
    static SceneObject* Node(const std::string& name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        UiRect::Ensure(o)->SetParent(parent ? parent->transform() : nullptr, false);
        return o;
    }
    // The list number is argument 0 and the row argument 1, the place from which the cells' row
    // helper reads it.
    static void Announce(int list, int row) {
        MsgArgs args(MsgArgs::Array{list, row});
        MsgManager::Instance().Broadcast(InternalEvent::UI_SCROLL_ELEMENT, &args);
    }
};

TEST_F(ElementCellsTest, VerticalItemRunsRefreshItemBeforeOnRefreshAndKeepsItsTextWithNeither) {
    SceneObject* root = Node("Element_VertocalItem", nullptr);
    Node("ExCom_ItemIcon", root);
    auto* num = Node("Text_Num", root)->AddComponent<engine::Text>();
    // A text set beforehand shows whether a refresh overwrites it.
    num->SetText("x9");

    ElementVertocalItem cell;
    cell.index = 3;
    // Registers the cell for list 7 on this root; the checks that follow show that this also binds
    // the children.
    cell.RegisterEvent(7, root->transform());
    ASSERT_NE(cell.exCom_ItemIcon, nullptr);
    EXPECT_EQ(cell.text_Num.get(), num);
    EXPECT_EQ(cell.recTrans.get(), root->transform());

    Announce(7, 3);
    // List and row both match, but neither callback is set, so the text must stay as it was.
    EXPECT_EQ(num->text(), "x9");

    std::string order;
    // A "?" would join the record if the callback were handed another cell.
    cell.refreshItem = [&](ElementVertocalItem* c, int row) { order += "item" + std::to_string(row) + (c == &cell ? "" : "?"); };
    cell.OnRefresh = [&](int row, BaseScrollElement*) { order += ",refresh" + std::to_string(row); };
    Announce(7, 4);  // another row
    Announce(8, 3);  // another list
    Announce(7, 3);
    // Of the three broadcasts only (7, 3) matches both numbers, so exactly one pair is recorded,
    // with the item callback ahead of the refresh callback.
    EXPECT_EQ(order, "item3,refresh3");
}

TEST_F(ElementCellsTest, InstanceCellBindsItsChildrenByPath) {
    SceneObject* root = Node("Element_Instance", nullptr);
    auto* image = root->AddComponent<engine::Image>();
    auto* button = root->AddComponent<engine::Button>();
    Node("Text_Name", root)->AddComponent<engine::Text>();
    SceneObject* locked = Node("_Locked", root);
    // Placed below "_Locked", since the cell looks for it at "_Locked/Text_Unlock".
    auto* unlock = Node("Text_Unlock", locked)->AddComponent<engine::Text>();
    Node("_red", root);
    auto* info = Node("Button_Info", root)->AddComponent<engine::Button>();

    // The constructor alone binds the children; no event registration is needed.
    ElementInstance cell(static_cast<UiRect*>(root->transform()));
    EXPECT_EQ(cell.image_self.get(), image);
    EXPECT_EQ(cell.button_self.get(), button);
    EXPECT_NE(cell.text_Name.get(), nullptr);
    EXPECT_EQ(cell.recTrans_Locked.get(), locked->transform());
    EXPECT_EQ(cell.text_Unlock.get(), unlock);
    EXPECT_NE(cell.recTrans_red.get(), nullptr);
    EXPECT_EQ(cell.button_Info.get(), info);
}

}  // namespace
