/*
 * Tests the diamond button through real clicks and through the messages it sends to the top bar.
 * The fixture starts with 50 diamonds, logs each callback in `calls` and each `HUDStateDelta` in
 * `deltas`, and the cases compare those logs with the balance and the bar's visible state. They
 * cover payment, restoring the bar with and without a bar present, the disabled state and
 * destruction of the widget before its button.
 */
#include "ui/widgets/ExComDiamondBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/core/HudAnchor.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/popups/UIHud.h"

namespace {

class DiamondBtnTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        InstallScreens();
        btn = ExComDiamondBtn::CreateInstance();
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 50);
        // Each message becomes "anchor add shown item": "4 0 1 101" is the middle anchor, no "+",
        // slot shown, item 101, the diamonds.
        MsgManager::Instance().Register(BattleMsg::HUDStateDelta, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            deltas.push_back(std::to_string(a->Get<int>(0)) + " " +
                             std::to_string(a->Get<bool>(1)) + " " + std::to_string(a->Get<bool>(2)) + " " +
                             std::to_string(a->Get<int>(3)));
        }));
    }
    // The argument "a" must come back through the `std::any`, so a paid click logs "ok a" and an
    // unpaid one "no a".
    void Arm(std::int64_t price, std::function<bool()> check = nullptr, bool showAdd = true) {
        btn->SetExCom(price, [this](bool ok, const std::any& arg) {
            calls.push_back(std::string(ok ? "ok " : "no ") + std::any_cast<std::string>(arg));
        }, std::string("a"), showAdd, std::move(check));
    }
    static std::int64_t Diamonds() { return ItemManager::Instance().Diamonds(); }

    std::unique_ptr<ExComDiamondBtn> btn;
    std::vector<std::string> calls;
    std::vector<std::string> deltas;
};

TEST_F(DiamondBtnTest, AClickPaysTheLastPriceWhenTheDiamondsSuffice) {
    struct Case {
        const char* name;
        std::int64_t held, price;
        bool allowed;
        const char* call;  // null: no callback
        std::int64_t left;
    };
    // The rows sit on both sides of the comparison: 10 against 20 fails, 20 against 20 pays down
    // to 0, and a price of 0 succeeds with nothing held.
    const Case cases[] = {
        {"pre-check says no", 50, 20, false, nullptr, 50},
        {"too few", 10, 20, true, "no a", 10},
        {"the whole balance", 20, 20, true, "ok a", 0},
        {"enough", 50, 20, true, "ok a", 30},
        {"free", 0, 0, true, "ok a", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, c.held);
        calls.clear();
        // Arming first at one more than the price shows that the later price wins: holding 20, a
        // leftover price of 21 would refuse the sale at 20.
        Arm(c.price + 1);
        Arm(c.price, [&] { return c.allowed; });
        btn->button_self->Press();
        EXPECT_EQ(Diamonds(), c.left) << "armed twice, charged once";
        EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        btn->CloseExCom();
    }
    // With no shortfall pop-up in this library the opening is only logged.
    EXPECT_TRUE(Logged("Prefabs/UI/Shop/Canvas_BuyDiamond"));
    calls.clear();
    btn->button_self->Press();
    EXPECT_TRUE(calls.empty()) << "closed: the click is detached";
}

TEST_F(DiamondBtnTest, RestoresTheBarAsItsFirstArmingFoundIt) {
    auto* hud = dynamic_cast<UIHud*>(UIManager::Instance().Show(UIHud::Path));
    // The bar starts at the upper right with the coin slot alone, so both the anchor and the
    // diamond slot must change on arming and change back on closing.
    MsgArgs state(MsgArgs::Array{HudAnchor::Of(engine::TextAlignment::UpperRight), false, ItemManager::COIN});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &state);
    ASSERT_FALSE(hud->IsSlotShown(ItemManager::DIAMONDS));
    Arm(5, nullptr, false);
    EXPECT_TRUE(hud->IsSlotShown(ItemManager::DIAMONDS));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::MiddleCenter);
    // This arming asks for the "+", yet no second message follows, because the bar's state is
    // already recorded.
    Arm(6);
    EXPECT_EQ(deltas, std::vector<std::string>{"4 0 1 101"}) << "a second arming records nothing";
    btn->CloseExCom();
    // The repeated close must add no message.
    btn->CloseExCom();
    EXPECT_EQ(deltas, (std::vector<std::string>{"4 0 1 101", "2 0 0 101"})) << "restored once";
    EXPECT_FALSE(hud->IsSlotShown(ItemManager::DIAMONDS));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::UpperRight);

    deltas.clear();
    // The first field after the anchor is now 1, since this arming uses the default `showAdd`.
    Arm(5);
    btn->CloseExCom();
    EXPECT_EQ(deltas, (std::vector<std::string>{"4 1 1 101", "2 0 0 101"})) << "recorded again after a close";
}

TEST_F(DiamondBtnTest, WithoutTheBarItRecordsTheMiddleAndItsLastFlags) {
    ASSERT_EQ(UIManager::Instance().GetUIByName(UIHud::Path), nullptr);
    // With no bar to read, the anchor falls back to the middle and the flags keep their initial
    // false, which gives "4 0 0 101" on closing.
    Arm(5);
    btn->CloseExCom();
    EXPECT_EQ(deltas, (std::vector<std::string>{"4 1 1 101", "4 0 0 101"})) << "a new widget's flags are false";

    UIManager::Instance().Show(UIHud::Path);
    MsgArgs state(MsgArgs::Array{HudAnchor::Of(engine::TextAlignment::UpperRight), false, ItemManager::DIAMONDS});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &state);
    Arm(5);
    btn->CloseExCom();
    // Kept as the reference for the last part: the flags recorded while a bar was there.
    const std::string withBar = deltas.back();
    ASSERT_EQ(withBar.substr(0, 2), "2 ");
    UIManager::Instance().Close(UIHud::Path, true, false, true);
    engine::Loop::Step(0.05);
    ASSERT_EQ(UIManager::Instance().GetUIByName(UIHud::Path), nullptr);
    Arm(5);
    btn->CloseExCom();
    // Only the leading anchor digit differs: "2" becomes "4" and the remaining text must match.
    EXPECT_EQ(deltas.back(), "4" + withBar.substr(1)) << "the flags as last recorded, centred";
}

TEST_F(DiamondBtnTest, DisabledIsGreyAndUnclickable) {
    Arm(5);
    btn->SetEnable(false);
    EXPECT_FALSE(btn->button_self->Press());
    btn->SetEnable(true);
    EXPECT_TRUE(btn->button_self->Press());
    // One accepted press at price 5 takes 50 to 45; the press while disabled cost nothing.
    EXPECT_EQ(Diamonds(), 45);
}

TEST_F(DiamondBtnTest, AWidgetGoneBeforeItsButtonLeavesNoListener) {
    Arm(5);
    // Held separately so the button can still be examined after the widget is gone.
    engine::Ref<engine::Button> button = btn->button_self;
    btn.reset();
    EXPECT_EQ(button->onClick().listenerCount(), 0);
    button->Press();
    EXPECT_EQ(Diamonds(), 50);
}

}  // namespace
