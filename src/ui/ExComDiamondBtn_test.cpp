/*
 * Exercises the diamond button on an instance of its template: charging, refusal, the pre-check,
 * disarming, the HUD slot and the disabled state. Each test starts with 50 diamonds, and the
 * callback records its results as strings such as "ok a", where "a" is the argument handed over
 * when arming.
 */
#include "ui/ExComDiamondBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/ScreenTestBase.h"
#include "ui/UIHud.h"

namespace {

class DiamondBtnTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        InstallScreens();
        btn = Make();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 50);
    }
    static std::unique_ptr<ExComDiamondBtn> Make() {
        engine::SceneObject* obj = RsLoadManager::Instance().Get(ExComDiamondBtn::AssetsName);
        return std::make_unique<ExComDiamondBtn>(dynamic_cast<engine::RectTransform*>(obj->transform()));
    }
    void Arm(std::int64_t price, std::function<bool()> check = nullptr) {
        btn->SetExCom(price, [this](bool ok, const std::any& arg) {
            // This any_cast throws unless the argument comes back as the std::string passed in, so
            // a recorded call also proves its type.
            calls.push_back(std::string(ok ? "ok " : "no ") + std::any_cast<std::string>(arg));
        }, std::string("a"), true, std::move(check));
    }
    static std::int64_t Diamonds() { return ItemManager::Instance().Diamonds(); }

    std::unique_ptr<ExComDiamondBtn> btn;
    std::vector<std::string> calls;
};

TEST_F(DiamondBtnTest, PaysWhenTheDiamondsSufficeAndArmingTwiceChargesOnce) {
    Arm(20);
    Arm(30);
    EXPECT_EQ(btn->text_Num->text(), "30");
    btn->button_self->Press();
    EXPECT_EQ(Diamonds(), 20);
    // A leftover second listener would find 20 diamonds against a price of 30 and add "no a", so
    // the exact list catches it even though the balance would still be 20.
    EXPECT_EQ(calls, std::vector<std::string>{"ok a"});

    btn->button_self->Press();
    EXPECT_EQ(Diamonds(), 20) << "too few: nothing taken";
    EXPECT_EQ(calls.back(), "no a");
    EXPECT_TRUE(Logged("Prefabs/UI/Shop/Canvas_BuyDiamond"));

    bool allow = false;
    // A price of 1 is affordable with 20 left, so the pre-check alone stops this press.
    Arm(1, [&] { return allow; });
    btn->button_self->Press();
    EXPECT_EQ(calls.size(), 2u) << "the pre-check said no";
    // Closing drops the pre-check but leaves the price at 1, so a listener left behind would take
    // a diamond; the unchanged 20 shows it is gone.
    btn->CloseExCom();
    btn->button_self->Press();
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DiamondBtnTest, KeepsTheBarsDiamondSlotInViewWhileArmed) {
    auto* hud = dynamic_cast<UIHud*>(UIManager::Instance().Show(UIHud::Path));
    // The starting state differs from the armed one in both anchor and visible slot, so the
    // restore can be told apart.
    MsgArgs state(MsgArgs::Array{engine::TextAlignment::UpperRight, false, ItemManager::COIN});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &state);
    ASSERT_FALSE(hud->IsSlotShown(ItemManager::DIAMONDS));
    Arm(5);
    EXPECT_TRUE(hud->IsSlotShown(ItemManager::DIAMONDS));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::MiddleCenter);
    // The second arming must not replace the saved state, or closing would bring back the centred
    // bar with diamonds shown.
    Arm(6);
    btn->CloseExCom();
    EXPECT_FALSE(hud->IsSlotShown(ItemManager::DIAMONDS));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::UpperRight);
}

TEST_F(DiamondBtnTest, DisabledIsGreyAndUnclickable) {
    Arm(5);
    btn->SetEnable(false);
    EXPECT_FALSE(btn->button_self->Press());
    btn->SetEnable(true);
    EXPECT_TRUE(btn->button_self->Press());
    // Of the two presses one charges: 50 - 5 = 45.
    EXPECT_EQ(Diamonds(), 45);
}

}  // namespace
