/*
 * Checks what the hub's rows display and the order of steps after a tap. The fixture prepares a
 * cell pool and a few texts, then shows the hub and finds rows by the mode ID they are named
 * after. One test compares an open row with a locked one, and the other follows a tap into the
 * mode's entry.
 */
#include "screens/menu/UIInstance.h"

#include <gtest/gtest.h>

#include "data/progression/InstanceManager.h"
#include "resources/SpawnManager.h"
#include "screens/menu/MenuButtonsTest.h"
#include "framework/Formula.h"
#include "ui/popups/UIHud.h"
#include "ui/popups/UIMessageBox.h"

namespace {

class UIInstanceTest : public MenuButtonsTest {
protected:
    void SetUp() override {
        MenuButtonsTest::SetUp();
        // The spawn manager is installed before the pool for the row cells is created, and both
        // come before the hub is shown and asks for rows.
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementInstance::AssetsName, "UI", 0);
        SetLanguages("211,通关{0}后解锁,,,,,\n218,碎片试炼,,,,,\n223,减益副本,,,,,\n237,远征,,,,,\n602200,挖矿,,,,,\n");
    }
    UIInstance* Show() {
        auto* hub = dynamic_cast<UIInstance*>(UIManager::Instance().Show(UIInstance::Path));
        // One step of the loop runs before the tests look at the rows.
        engine::Loop::Step(0.05);
        return hub;
    }
    // Relies on OnItemRefresh naming each cell after its mode ID, and gives null if the list or
    // the row is missing.
    static engine::Transform* Row(UIInstance& hub, int id) {
        return hub.loop_List ? hub.loop_List->m_Content->Find(std::to_string(id)) : nullptr;
    }
    // An empty path means the row itself. A missing row or node gives null instead of failing
    // here.
    template <class T>
    static T* In(engine::Transform* row, const std::string& path) {
        engine::Transform* t = row ? (path.empty() ? row : row->Find(path)) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(UIInstanceTest, RowsFollowTheModeOrderAndALockedRowCanOnlyExplainItself) {
    // Modes 144 and 137 are opened while 134 and 147 stay locked, so both kinds of row are in the
    // list.
    Open(144);
    Open(137);
    UIInstance* hub = Show();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->loop_List);
    std::vector<std::string> order;
    // Inactive children are skipped, so only the rows on display are compared.
    for (int i = 0; i < hub->loop_List->m_Content->childCount(); ++i)
        if (hub->loop_List->m_Content->GetChild(i)->gameObject()->IsActiveSelf())
            order.push_back(hub->loop_List->m_Content->GetChild(i)->gameObject()->name());
    // Open and locked modes alternate here, which shows that unlocking does not move a row up.
    EXPECT_EQ(order, (std::vector<std::string>{"144", "134", "147", "137"}));

    engine::Transform* mining = Row(*hub, 144);
    engine::Transform* debuff = Row(*hub, 134);
    ASSERT_TRUE(mining && debuff);
    EXPECT_EQ(In<engine::Image>(mining, "")->sprite()->name(), "xwfb_bar144");
    EXPECT_EQ(In<engine::Text>(mining, "Text_Name")->text(), "挖矿");
    EXPECT_FALSE(mining->Find("_Locked")->gameObject()->IsActiveSelf());
    EXPECT_TRUE(In<engine::Button>(mining, "")->IsInteractable());

    EXPECT_TRUE(debuff->Find("_Locked")->gameObject()->IsActiveSelf());
    EXPECT_EQ(In<engine::Text>(debuff, "_Locked/Text_Unlock")->text(), OpenFuncManager::Instance().OpenFuncUnlockDes(134));
    EXPECT_FALSE(debuff->Find("_red")->gameObject()->IsActiveSelf());
    EXPECT_FALSE(In<engine::Button>(debuff, "")->IsInteractable());

    // The row's own button is off, yet its info button must still answer. Mode 134 is at index 1,
    // so the text is 530132 + 1.
    In<engine::Button>(debuff, "Button_Info")->Press();
    auto* box = dynamic_cast<UIMessageBox*>(UIManager::Instance().GetUIByName(UIMessageBox::Path));
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->text_Content->text(), Formula::GetLanguage(530133)) << "the second row's text";
    // The hub passes -1 as the cancel text, and the box then shows no cancel button.
    EXPECT_FALSE(box->button_Cancel->gameObject()->IsActiveInTree());
}

TEST_F(UIInstanceTest, ATapClosesTheHubBringsTheBarBackThenRunsTheModesEntry) {
    Open(144);
    std::vector<std::string> steps;
    // Replaces the entry of mode 144 with one that notes whether the hub was still showing when it
    // ran.
    InstanceManager::Instance().ShowPanelDic.Set(144, [&] {
        auto* hub = UIManager::Instance().GetUIByName(UIInstance::Path);
        steps.push_back(hub && hub->IsShowing() ? "entry while the hub shows" : "entry");
    });
    UIInstance* hub = Show();
    ASSERT_TRUE(hub);
    In<engine::Button>(Row(*hub, 144), "")->Press();
    // Exactly one entry, and it ran after the hub had closed.
    EXPECT_EQ(steps, std::vector<std::string>{"entry"});
    // Either trace will do: a logged failure to open the top bar, or the bar itself.
    EXPECT_TRUE(Logged("cannot open " + std::string(UIHud::Path)) || UIManager::Instance().GetUIByName(UIHud::Path))
        << "the top bar is asked back";
}

}  // namespace
