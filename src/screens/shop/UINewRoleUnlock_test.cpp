/*
 * Drives the role unlock screen through UIManager as a caller would, with an item id and an
 * optional taker, then checks what is shown and how the screen leaves. The taker built by the
 * fixture counts its calls in taken and stores the continuation in handed without running it.
 * Comparing taken with broadcasts therefore tells a screen that merely handed its action over from
 * one where the action ran. Model tests first register a role template, since the sample roles
 * have none.
 */
#include "screens/shop/UINewRoleUnlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Outline.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/shop/NewRoleScreenTest.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/ColorText.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

using Taker = UINewRoleUnlock::Taker;

// Sample data: card 9001 is role 1001 (quality 1, front row), card 9004 role 1004
// (quality 4, front row), card 9002 role 1002 (quality 2, middle row).
class NewRoleUnlockTest : public NewRoleScreenTest {
protected:
    void TearDown() override {
        // The award flow test replaces the global ShowUI hook, so it is reset here, before the
        // base teardown, to keep that lambda from reaching the next test.
        FuncGuideServices::Reset();
        NewRoleScreenTest::TearDown();
    }
    // The argument list is positional: [0] the item id, [1] the taker. Without a taker the list
    // has one entry rather than an empty function in second place, which is how the plain closing
    // path is exercised. The result is null when the shown screen is of another type.
    UINewRoleUnlock* Show(int item, Taker taker = nullptr) {
        engine::Loop::Step(0.05);  // models given back last time are gone
        UIManager::ShowArgs args{item};
        if (taker) args.emplace_back(std::move(taker));
        return dynamic_cast<UINewRoleUnlock*>(UIManager::Instance().Show(UINewRoleUnlock::Path, args));
    }
    // The returned taker captures the fixture, so it must not be called after the test ends. A
    // later call overwrites handed, while taken keeps adding up over the whole test.
    Taker Keep() {
        return [this](UINewRoleUnlock::Continuation c) {
            ++taken;
            handed = std::move(c);
        };
    }
    // Gives six upper-case digits and leaves alpha out. Adding 0.5 rounds to the nearest byte:
    // 158/255 scales back to about 158, which splits into 9 and 14 and reads "9E". Channels must
    // lie in 0 to 1, as a larger value would index past the digits.
    static std::string Hex(const engine::Color& c) {
        auto byte = [](float v) {
            static const char* digits = "0123456789ABCDEF";
            const int n = static_cast<int>(v * 255 + 0.5f);
            return std::string{digits[n / 16], digits[n % 16]};
        };
        return byte(c.r) + byte(c.g) + byte(c.b);
    }
    // The clip is tested before its name is read, so a channel with no clip answers false instead
    // of failing on a null pointer.
    static bool HappyPlaying() {
        auto* solo = AudioManager::Instance()->SoloChannel();
        return solo->isPlaying() && solo->clip() && solo->clip()->name() == "happy";
    }

    int taken = 0;
    UINewRoleUnlock::Continuation handed;
};

// The three cases vary quality and row separately: 9001 and 9004 share the front row sprite but
// differ in quality, while 9002 brings the middle row. The shenHua effect is expected for the
// quality 4 role alone.
TEST_F(NewRoleUnlockTest, ShowsTheRoleOfTheItemWithItsQuality) {
    struct Case {
        int item;
        std::string name, des, quality, post, postSprite, color1, color2, vfx;
        bool shenHua;
    };
    const std::vector<Case> cases{
        {9001, "阿福", "阿福守护着家园。", "普通", "前排", "Imag_CharAttr1", "9E9E9E", "C8C8C8", "Vfx_Recruit_Rank_1", false},
        {9004, "铁锤", "铁锤守护着家园。", "史诗", "前排", "Imag_CharAttr1", "9C27B0", "BA68C8", "Vfx_Recruit_Rank_4", true},
        {9002, "小美", "小美守护着家园。", "优秀", "中排", "Imag_CharAttr2", "4CAF50", "8BC34A", "Vfx_Recruit_Rank_2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        UINewRoleUnlock* ui = Show(c.item, Keep());
        ASSERT_NE(ui, nullptr);
        EXPECT_TRUE(ui->IsShowing());
        EXPECT_EQ(ui->text_Name->text(), c.name);
        EXPECT_EQ(ui->text_Des->text(), c.des);
        EXPECT_EQ(ui->text_Quality->text(), c.quality);
        EXPECT_EQ(ui->text_LocalTP->text(), c.post);
        EXPECT_EQ(Hex(ui->image_QualityBG->color()), c.color1);
        EXPECT_EQ(Hex(ui->outline_Quality->effectColor()), c.color2);
        EXPECT_EQ(ui->image_LocalTP->sprite()->name(), c.postSprite);
        EXPECT_EQ(ui->animator->CurrentState(), UINewRoleUnlock::AnimState);
        EXPECT_TRUE(HappyPlaying());
        EXPECT_EQ(ui->obj_ShenHuaVfx->IsActiveSelf(), c.shenHua);
        // This has to be an ASSERT, because the next check dereferences the current effect. A
        // count of 1 on the second and third pass also shows that the previous rank effect was
        // removed.
        ASSERT_EQ(ui->recTrans_RankVfxParent->childCount(), 1) << "one effect at a time";
        // rfind with start 0 can match only at the beginning, so this is a prefix test and a
        // suffix on the instance name does no harm.
        EXPECT_EQ(ui->rankVfx.current()->name().rfind(c.vfx, 0), 0u) << ui->rankVfx.current()->name();
        // With a taker the screen closes on the press itself, so the next case starts from a
        // closed screen without any time being played.
        ui->button_Return->Press();
    }
    EXPECT_EQ(taken, 3);
    // The sample roles have no screen models: none placed, and nothing complained.
    for (const auto& line : engine::Console::Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

// No time is played between the press and the checks, so sound, effect and animator state must all
// be put back within the press itself.
TEST_F(NewRoleUnlockTest, LeavingWithATakerClosesAtOnceAndHandsItTheBroadcast) {
    UINewRoleUnlock* ui = Show(9004, Keep());
    ui->button_Return->Press();
    EXPECT_FALSE(ui->IsShowing()) << "no close animation";
    EXPECT_FALSE(AudioManager::Instance()->SoloChannel()->isPlaying());
    EXPECT_EQ(ui->rankVfx.current(), nullptr);
    EXPECT_EQ(ui->recTrans_RankVfxParent->childCount(), 0);
    EXPECT_EQ(ui->animator->CurrentState(), "Idle");
    ASSERT_EQ(taken, 1);
    EXPECT_EQ(broadcasts, 0) << "the opener decides when";
    // Running the stored continuation is what sends the broadcast, taking the count from 0 to 1.
    handed();
    EXPECT_EQ(broadcasts, 1);

    // The taker was forgotten: a second showing without one closes with its animation.
    ui = Show(9001);
    ui->button_Return->Press();
    EXPECT_TRUE(ui->IsShowing()) << "closing with the animation";
    // Half a second is enough for the closing animation. Afterwards taken and broadcasts both
    // still read 1, so this way of closing neither calls the old taker nor broadcasts.
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_EQ(ui->rankVfx.current(), nullptr);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(broadcasts, 1);
}

// Registering the template under the role's asset path lets the screen find a model for card 9002.
// It places two separate instances, one under each parent.
TEST_F(NewRoleUnlockTest, TheRoleModelAndItsBackdropCopyComeAndGoWithTheScreen) {
    engine::AssetTestHooks::Add("Prefabs/Role/Role1002ui",
                                engine::Template::FromJson("Role1002ui", R"({"name": "Role1002ui"})"));
    UINewRoleUnlock* ui = Show(9002, Keep());
    ASSERT_TRUE(ui->model && ui->modelBg);
    EXPECT_EQ(ui->model->transform()->parent(), ui->recTrans_ModelParent.get());
    EXPECT_EQ(ui->modelBg->transform()->parent(), ui->recTrans_ModelBgParent.get());
    EXPECT_NE(ui->model.get(), ui->modelBg.get());

    // The screen is shown again without being closed, so the earlier pair has to be replaced. The
    // loop step lets removed objects really go before the children are counted.
    Show(9002, Keep());
    engine::Loop::Step(0.05);
    EXPECT_EQ(ui->recTrans_ModelParent->childCount(), 1) << "the earlier model is gone";
    EXPECT_EQ(ui->recTrans_ModelBgParent->childCount(), 1);

    // This reference does not keep the object alive: it turns false once the model is destroyed,
    // which is what the check after the step relies on.
    const engine::Ref<engine::SceneObject> model = ui->model;
    ui->button_Return->Press();
    engine::Loop::Step(0.05);
    EXPECT_FALSE(model);
    EXPECT_EQ(ui->recTrans_ModelParent->childCount(), 0);
    EXPECT_EQ(ui->recTrans_ModelBgParent->childCount(), 0);
}

// The template carries a skeleton with a 1 second idle and a 0.5 second skill, so both the one-off
// animation and the change to the loop can be timed.
TEST_F(NewRoleUnlockTest, TheModelPlaysItsSkillOnceThenLoopsIdleWhileTheBackdropStandsStill) {
    engine::AssetTestHooks::Add("Prefabs/Role/Role1002ui", engine::Template::FromJson("Role1002ui", R"({
      "name": "Role1002ui",
      "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton": {"animations": [
        {"name": "idle", "duration": 1}, {"name": "skill", "duration": 0.5}]}}]}]})"));
    UINewRoleUnlock* ui = Show(9002, Keep());
    ASSERT_TRUE(ui->model && ui->modelBg);
    auto* front = ui->model->GetComponentInChildren<engine::SkeletonPlayer>(true);
    auto* back = ui->modelBg->GetComponentInChildren<engine::SkeletonPlayer>(true);
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->CurrentName(), "skill");
    EXPECT_FALSE(front->GetCurrent(0)->loop);
    EXPECT_EQ(back->timeScale, 0);

    // 0.6 seconds runs 0.1 past the end of the 0.5 second skill, enough for the queued idle to
    // take over.
    front->Advance(0.6f);
    EXPECT_EQ(front->CurrentName(), "idle");
    EXPECT_TRUE(front->GetCurrent(0)->loop);
    const std::string held = back->CurrentName();
    // Twenty steps of 0.05 make one second, the full length of idle, so a copy that was still
    // running would show a track time above 0.
    for (int i = 0; i < 20; ++i) engine::Loop::Step(0.05);
    EXPECT_EQ(back->GetCurrent(0)->trackTime, 0) << "the backdrop copy is frozen";
    EXPECT_EQ(back->CurrentName(), held);
}

// Covers an item that names no role and an argument of the wrong type. The id has to be an int, so
// the string "9001" is not read as one and the log prints "?" in its place.
TEST_F(NewRoleUnlockTest, AnItemWithoutARoleLeavesAtOnceSoTheOpenerGoesOn) {
    for (const UIManager::ShowArgs& args :
         {UIManager::ShowArgs{100, Keep()}, UIManager::ShowArgs{std::string("9001"), Keep()}}) {
        auto* ui = UIManager::Instance().Show(UINewRoleUnlock::Path, args);
        EXPECT_FALSE(ui->IsShowing());
        EXPECT_FALSE(ui->RootCanvas()->gameObject()->IsActiveSelf()) << "out of view";
    }
    // The taker is called in both cases, so an opener waiting on it is not left hanging.
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(Logged("UINewRoleUnlock: item 100 names no role"));
    EXPECT_TRUE(Logged("UINewRoleUnlock: item ? names no role"));
}

TEST_F(NewRoleUnlockTest, TheAwardFlowMovesOnWhenThePlayerLeaves) {
    // The award flow opens screens through this hook, so it is routed to the real UIManager, with
    // path and arguments passed on unchanged.
    FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
        UIManager::Instance().Show(path, args);
    };
    ItemManager::Instance().SwitchToCloudData();
    bool done = false;
    // done is captured by reference and turns true only if the reward handed back contains card
    // 9002. It must still be false while the unlock screen is up.
    ItemManager::Instance().OpenAward(9002, 1, [&](const ItemManager::ItemCountDic& reward) {
        done = reward.ContainsKey(9002);
    });
    Play(0.2);
    auto* ui = dynamic_cast<UINewRoleUnlock*>(UIManager::Instance().GetUIByName(UINewRoleUnlock::Path));
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsShowing());
    EXPECT_EQ(ui->text_Name->text(), "小美");
    EXPECT_FALSE(done);
    ui->button_Return->Press();
    Play(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(broadcasts, 0) << "the award flow does not run the action";
}

}  // namespace
