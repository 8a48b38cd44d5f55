/*
 * Tests the price button against a simulated store: what it shows before and after pricing, how it
 * locks during a payment and relays the answer, and what happens when it is closed or destroyed
 * before the answer comes. Each relayed answer is stored as text together with the button's state
 * at that moment, so the order of relay and unlock can be checked.
 */
#include "ui/widgets/ExComBuyBtn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/testing/PurchaseTestBase.h"

namespace {

class BuyBtnTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        // Supplies the loading text that the first test expects in place of a price.
        SetLanguages("500380,加载中,載入中,Đang tải,Loading,กำลังโหลด,로딩 중\n");
        btn = ExComBuyBtn::CreateInstance();
        ASSERT_NE(btn, nullptr);
    }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t && t->gameObject()->IsActiveSelf(); }
    bool Clickable() const { return btn->button_self->IsInteractable(); }
    void Arm(int current, int full) {
        // Reads the lock state inside the callback, which is why answers end in "locked" although
        // the button is free right afterwards.
        btn->SetExCom(Product(current), Product(full), [this](bool ok, ProductPtr p) {
            answers.push_back(std::string(ok ? "true " : "false ") + (p ? std::to_string(p->config->ID) : "null") +
                              (Clickable() ? " clickable" : " locked"));
        });
    }

    std::unique_ptr<ExComBuyBtn> btn;
    std::vector<std::string> answers;
};

TEST_F(BuyBtnTest, ShowsTheStorePriceAndTheSavingAgainstTheFullPrice) {
    // Installed with the store's product answer still to come, so the price is not ready.
    Install(false);
    Arm(1003, 1003);
    EXPECT_EQ(btn->text_Price->text(), "加载中") << "not priced yet";
    EXPECT_FALSE(Clickable());
    EXPECT_FALSE(btn->button_self->Press());

    store.AnswerProducts();
    // Armed again because the price text and the lock are set in SetExCom, not when the store
    // answers.
    Arm(1003, 1003);
    EXPECT_EQ(btn->text_Price->text(), "$pack.coin");
    EXPECT_TRUE(Clickable());
    EXPECT_FALSE(Shown(btn->text_OrPrice)) << "one product: no struck price";
    EXPECT_FALSE(btn->recTrans_SellOff->gameObject()->IsActiveSelf());

    Arm(1003, 1002);
    EXPECT_TRUE(Shown(btn->text_OrPrice));
    EXPECT_EQ(btn->text_OrPrice->text(), "$gem.300");
    EXPECT_TRUE(btn->recTrans_SellOff->gameObject()->IsActiveSelf());
    // (4.99 - 2.99) / 4.99 is 40.08 percent, which is rounded to a whole number.
    EXPECT_EQ(btn->text_SellOff->text(), "40%") << "2.99 against 4.99";
    EXPECT_EQ(ExComBuyBtn::SellOffText(10, 10), "0%");
}

TEST_F(BuyBtnTest, StaysLockedUntilThePaymentAnswersThenRelaysIt) {
    Install();
    const std::int64_t held = ItemManager::Instance().Diamonds();
    Arm(1001, 1001);
    EXPECT_TRUE(btn->button_self->Press());
    EXPECT_FALSE(Clickable()) << "locked while paying";
    // The second press is refused, so a single payment is waiting for its answer.
    EXPECT_FALSE(btn->button_self->Press());
    AnswerPayment(true, "gem.60");
    EXPECT_EQ(answers, std::vector<std::string>{"true 1001 locked"}) << "relayed before the unlock";
    EXPECT_TRUE(Clickable());
    EXPECT_EQ(ItemManager::Instance().Diamonds(), held) << "the widget grants nothing";

    btn->button_self->Press();
    AnswerPayment(false, "cancelled");
    // A failure relays no product, and the button can be pressed again.
    EXPECT_EQ(answers.back(), "false null locked");
    EXPECT_TRUE(Clickable());

    btn->button_self->Press();
    // Closed between press and answer: the callback is gone, but the wrapper is still there to
    // unlock the button.
    btn->CloseExCom();
    AnswerPayment(true, "gem.60");
    EXPECT_EQ(answers.size(), 2u) << "closed: no one to answer";
    EXPECT_TRUE(Clickable());
}

TEST_F(BuyBtnTest, AWidgetGoneDuringThePaymentIsNotCalledBack) {
    Install();
    Arm(1001, 1001);
    btn->button_self->Press();
    // Kept so that the button itself can be checked after its wrapper is destroyed.
    engine::Ref<engine::Button> button = btn->button_self;
    btn.reset();
    EXPECT_EQ(button->onClick().listenerCount(), 0);
    // The answer now finds an empty slot and must reach neither the widget nor the test's
    // callback.
    AnswerPayment(true, "gem.60");
    EXPECT_TRUE(answers.empty());
}

}  // namespace
