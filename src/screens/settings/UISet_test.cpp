/*
 * Drives the settings pop-up through shows, taps and closes, and checks its controls together with
 * the managers and stored settings it changes. A test puts the global state in place before the
 * show (language, platform, account id, review flag), because the pop-up takes its texts and
 * visible controls from that state as it opens. The screen object outlives a close, so its
 * language index passes from one show to the next. The managers are singletons too, so loops that
 * run several cases reset what the previous pass left behind.
 */
#include "screens/settings/UISet.h"

#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "data/account/AccountManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/StoredSettings.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "platform/SdkAccountManager.h"
#include "platform/ZarnetConfig.h"
#include "screens/settings/SettingsScreensTest.h"
#include "ui/popups/UIHud.h"
#include "ui/popups/UIMessageBox.h"

namespace {

class UISetTest : public SettingsScreensTest {
protected:
    // Empty arguments open the main-menu form; passing one, as the in-battle case does, opens the
    // variant that pauses the game.
    UISet* ShowSet(const UIManager::ShowArgs& args = {}) {
        auto* set = Show<UISet>(UISet::Path, args);
        Play(0.3);
        return set;
    }
    // Closes through the screen's own exit handler rather than through UIManager, so that handler
    // is exercised by the tests that close the screen.
    static void CloseSet(UISet* set) {
        set->OnClickExit();
        Play(0.3);
    }
    // Looks at the whole parent chain, so a button that is itself on but sits under a hidden group
    // counts as hidden. An unbound reference counts as hidden as well.
    static bool Active(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->IsActiveInTree(); }
    // The marker keeps an unbound text apart from one that is bound but empty.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
};

// The codes sit at indices 0 to 5 in the order CN, TC, VI, TH, EN, KR. A right tap on KR goes from
// 5 round to 0 (CN), and a left tap on CN goes from 0 round to 5 (KR). TH to EN (3 to 4) and TC to
// CN (1 to 0) are the plain steps.
TEST_F(UISetTest, LanguagesCycleBothWaysAndAnUnknownCodeKeepsTheIndex) {
    struct Case {
        const char* current;
        bool right;
        const char* chosen;
    } cases[] = {
        {"KR", true, "CN"}, {"CN", false, "KR"}, {"TH", true, "EN"}, {"TC", false, "CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Has to come before the show, which looks this code up to find the index that the tap
        // then steps from.
        Formula::SetCurLang(c.current);
        UISet* set = ShowSet();
        ASSERT_TRUE(set);
        Tap(c.right ? set->button_LanguageRight : set->button_LanguageLeft);
        EXPECT_EQ(Formula::CurLang(), c.chosen);
        EXPECT_EQ(engine::StoredSettings::GetString("Language"), c.chosen);
        CloseSet(set);
    }
}

// "XX" is not in the list, so the lookup leaves the index alone. The first show keeps the initial
// 0 and a right tap gives 1 (TC). The second show keeps that 1, and two left taps give 0 (CN) and
// then 5 (KR).
TEST_F(UISetTest, AnUnknownLanguageStartsAtTheFirstCodeAndLaterKeepsWhereItWas) {
    Formula::SetCurLang("XX");
    UISet* set = ShowSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->m_curLangIdx, 0);
    Tap(set->button_LanguageRight);
    EXPECT_EQ(Formula::CurLang(), "TC");
    CloseSet(set);

    // The tap left TC as the current language, which a lookup would find at index 1 anyway. Going
    // back to an unknown code makes the 1 below prove that the index was kept.
    Formula::SetCurLang("XX");
    set = ShowSet();
    EXPECT_EQ(set->m_curLangIdx, 1) << "kept across shows";
    Tap(set->button_LanguageLeft);
    EXPECT_EQ(Formula::CurLang(), "CN");
    Tap(set->button_LanguageLeft);
    EXPECT_EQ(Formula::CurLang(), "KR");
}

// The platform only matters while no account is bound: iOS offers Apple, while Android and Linux
// share the Google wording. With an id stored, the button offers a switch instead.
TEST_F(UISetTest, AccountTextsFollowTheBindingAndThePlatform) {
    struct Case {
        engine::Platform platform;
        const char* accountId;
        const char* change;
        const char* status;
    } cases[] = {
        {engine::Platform::Android, "", "bind Google", "unbound"},
        {engine::Platform::IOS, "", "bind Apple", "unbound"},
        {engine::Platform::Linux, "", "bind Google", "unbound"},
        {engine::Platform::Android, "g7", "switch", "bound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        engine::Application::SetPlatform(c.platform);
        // An empty id means unbound. It is written before the show because that is when the texts
        // are filled in.
        engine::StoredSettings::SetString(AccountManager::CurrentThirdAccountIdKey, c.accountId);
        UISet* set = ShowSet();
        ASSERT_TRUE(set);
        EXPECT_EQ(TextOf(set->text_SwitchAccount), c.change);
        EXPECT_EQ(TextOf(set->text_AccountStatus), c.status);
        CloseSet(set);
    }
}

// Covers three kinds of answer: a bind that returns the same user, binds that fail in different
// ways, and the result code for another user.
TEST_F(UISetTest, BindingAsksForThePlatformsAccountAndAnswersEachResult) {
    struct Case {
        engine::Platform platform;
        const char* type;
    } platforms[] = {{engine::Platform::Android, "google"}, {engine::Platform::IOS, "apple"},
                     {engine::Platform::Linux, "editor"}};
    // Equals the userServerId in the fake reply below, which is what makes the bind a same-user
    // one.
    AccountManager::Instance().UserServerId = "u1";
    for (const Case& c : platforms) {
        engine::Application::SetPlatform(c.platform);
        std::string asked;
        // The handler added below refers to this pass's local string, so one left from an earlier
        // pass would write to a string that no longer exists.
        SdkAccountManager::Instance().BindAccountHandler.Clear();
        // The fake answers inside the tap itself, so the texts can be checked right after it
        // without playing any time.
        SdkAccountManager::Instance().BindAccountHandler.Add([&](std::string type, SdkBoolTextCallBack cb) {
            asked = type;
            cb(true, R"({"accountId":"g7","userServerId":"u1","cloudData":""})");
        });
        // Removes the account id that the previous platform's bind stored; otherwise the next show
        // would start out as bound.
        engine::StoredSettings::DeleteAll();
        UISet* set = ShowSet();
        ASSERT_TRUE(set);
        EXPECT_EQ(TextOf(set->text_AccountStatus), "unbound");
        Tap(set->button_SwitchAccount);
        EXPECT_EQ(asked, c.type);
        EXPECT_EQ(TextOf(set->text_AccountStatus), "bound") << "the same user refreshes at once";
        EXPECT_EQ(TextOf(set->text_SwitchAccount), "switch");
        EXPECT_EQ(Toast(), "");
        CloseSet(set);
    }

    // A failure with no text stays silent, a failure with text shows the toast, and a success
    // whose reply cannot be parsed is treated as a failed bind.
    struct Result {
        bool ok;
        const char* reply;
        const char* toast;
    } results[] = {{false, "", ""}, {false, "cancelled", "bind failed"}, {true, "not json", "bind failed"}};
    for (const Result& r : results) {
        SCOPED_TRACE(r.reply);
        // The last two rows expect the same toast, so a message left over from one row could pass
        // for the next row's.
        ExComHitMessage::Clear();
        SdkAccountManager::Instance().BindAccountHandler.Clear();
        SdkAccountManager::Instance().BindAccountHandler.Add(
            [r](std::string, SdkBoolTextCallBack cb) { cb(r.ok, r.reply); });
        UISet* set = ShowSet();
        Tap(set->button_SwitchAccount);
        EXPECT_EQ(Toast(), r.toast);
        CloseSet(set);
    }
    ExComHitMessage::Clear();
    UISet* set = ShowSet();
    // Feeds the result in directly, so the check needs no reply that names a different user.
    set->OnBindResult(1);
    EXPECT_EQ(Toast(), "") << "a switch to another user restarts the game instead";
}

TEST_F(UISetTest, TheInBattleVariantPausesHidesTheAccountControlsAndLeavesTheTopBarAlone) {
    ZarnetConfig::Instance().isReviewVersion = false;
    UIManager::Instance().Show(UIHud::Path);
    SGameManager& game = SGameManager::Instance();
    // A speed of 2 differs from both the paused 0 and a plain 1, so the checks below can tell a
    // restored speed from a default one.
    game.SetIdleGameTimeScale(2);
    game.PuseGame(false);
    struct Case {
        bool inBattle;
        bool review;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inBattle ? "in battle" : c.review ? "review build" : "main menu");
        ZarnetConfig::Instance().isReviewVersion = c.review;
        // Each pass must begin with the top bar up, since otherwise its absence after the show
        // would not prove that the settings closed it.
        UIManager::Instance().Show(UIHud::Path);
        Play(0.3);
        UISet* set = ShowSet(c.inBattle ? UIManager::ShowArgs{1} : UIManager::ShowArgs{});
        ASSERT_TRUE(set);
        EXPECT_EQ(set->isExit, c.inBattle);
        EXPECT_EQ(ShowingNow(UIHud::Path), c.inBattle) << "the main menu's settings close the top bar";
        EXPECT_FLOAT_EQ(game.GameTimeScale(), c.inBattle ? 0.0f : 2.0f);
        EXPECT_EQ(Active(set->button_Exit), c.inBattle);
        EXPECT_EQ(set->language->gameObject()->IsActiveInTree(), !c.inBattle);
        for (const auto* b : {&set->button_SwitchAccount, &set->button_ResetAccount, &set->button_CopyUid,
                              &set->button_CompleteOrder})
            EXPECT_EQ(Active(*b), !c.inBattle);
        // Two conditions must hold for this button: the main-menu form and a build not under
        // review. The second row is the main menu with the review flag set, and there it stays
        // hidden.
        EXPECT_EQ(Active(set->button_RedemptionCode), !c.inBattle && !c.review);
        EXPECT_FALSE(Active(set->button_QQ));
        EXPECT_FALSE(Active(set->button_Reward));
        EXPECT_TRUE(Active(set->button_Private));

        // Takes the bar down by hand before the settings close. In battle it was still up, so only
        // from this state does a visible bar mean that closing the settings brought it back.
        UIManager::Instance().Close(UIHud::Path);
        Play(0.3);
        CloseSet(set);
        EXPECT_FALSE(ShowingNow(UISet::Path));
        EXPECT_EQ(ShowingNow(UIHud::Path), !c.inBattle) << "only the main menu's settings bring the bar back";
        EXPECT_FLOAT_EQ(game.GameTimeScale(), 2.0f);
    }
}

TEST_F(UISetTest, SoundAndMusicStoreOnlyZeroOrOneAndAnyVolumeAboveZeroShowsOn) {
    AudioManager& audio = *AudioManager::Instance();
    // Half volume is neither of the two values a switch stores. It shows as on, the first tap
    // stores 0 and the second stores 1, so the earlier 0.5 is not restored.
    audio.SetVolumeSE(0.5f);
    audio.SetVolumeBGM(0);
    UISet* set = ShowSet();
    ASSERT_TRUE(set);
    SoundSwitches& s = set->switches;
    // A switch shows its state twice, by a white icon and by a hidden off mark. The helper fails
    // when the two disagree, then returns the state.
    auto showsOn = [](const engine::Ref<engine::Button>& b, const engine::Ref<engine::Transform>& mark) {
        const bool white = b->gameObject()->GetComponent<engine::Image>()->color() == engine::Color{1, 1, 1, 1};
        EXPECT_NE(white, mark->gameObject()->IsActiveSelf());
        return white;
    };
    EXPECT_TRUE(showsOn(s.button_Sound, s.image_OffSound));
    EXPECT_FALSE(showsOn(s.button_Music, s.image_OffMusic));
    EXPECT_EQ(s.button_Music->gameObject()->GetComponent<engine::Image>()->color(), SoundSwitches::grayColor);

    Tap(s.button_Sound);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(AudioManager::SettingSE, -1), 0);
    EXPECT_FALSE(showsOn(s.button_Sound, s.image_OffSound));
    // Written through to the file at once: a later run reads the switch back.
    engine::StoredSettings::Reset();
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(AudioManager::SettingSE, -1), 0);
    // The sound tap must leave the music setting at its own 0.
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(AudioManager::SettingBGM, -1), 0);
    Tap(s.button_Sound);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(AudioManager::SettingSE, -1), 1);
    EXPECT_TRUE(showsOn(s.button_Sound, s.image_OffSound));
    Tap(s.button_Music);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(AudioManager::SettingBGM, -1), 1);
    EXPECT_TRUE(showsOn(s.button_Music, s.image_OffMusic));
}

TEST_F(UISetTest, ATapOnTheMiddleOfEachShownControlReachesThatControl) {
    UISet* set = ShowSet();
    ASSERT_TRUE(set);
    // Lists controls of the main-menu form only; the exit, QQ and reward buttons are left out
    // because they are hidden there.
    const engine::Ref<engine::Button> controls[] = {
        set->switches.button_Sound, set->switches.button_Music, set->button_LanguageLeft, set->button_LanguageRight,
        set->button_SwitchAccount,  set->button_CopyUid,        set->button_ResetAccount, set->button_CompleteOrder,
        set->button_RedemptionCode, set->button_Private,        set->button_Contract,     set->button_FollowUs,
        set->button_Return};
    for (const auto& control : controls) ExpectReachable(control);
}

TEST_F(UISetTest, ResetAsksFirstAndOnlyAConfirmResetsTheAccount) {
    // Counts delete requests and never calls back, so the test sees what a reset does up to the
    // request and not what follows a reply.
    struct CountingCloud : ILocalAndCloudIO {
        int deletes = 0;
        void GetCloudSave(GetCallBack) override {}
        void SetCloudSave(const std::string&, BoolCallBack) override {}
        void DeleteCloudSave(BoolCallBack) override { ++deletes; }
    };
    auto cloud = std::make_shared<CountingCloud>();
    LocalAndCloudMgr::Instance().Install(nullptr, cloud);
    // Cancel runs first because the counter is shared by both passes: it must still be 0 after the
    // cancel and reach 1 after the confirm.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // A confirmed reset turns cloud saving off, so each pass sets it on to give the check
        // below a known start.
        LocalAndCloudMgr::Instance().SetCanSaveCloud(true);
        UISet* set = ShowSet();
        Tap(set->button_ResetAccount);
        Play(0.3);
        auto* box = Showing<UIMessageBox>(UIMessageBox::Path);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text_Title->text(), "reset?");
        EXPECT_EQ(box->text_Content->text(), "all goes");
        EXPECT_EQ(box->text_Cancel->text(), "no");
        EXPECT_EQ(box->text_Confirm->text(), "yes");
        EXPECT_EQ(box->button_Confirm->transform()->GetSiblingIndex(), 0) << "confirm first";
        confirm ? box->OnClickConfirm() : box->OnClickCancel();
        Play(0.3);
        EXPECT_EQ(cloud->deletes, confirm ? 1 : 0);
        EXPECT_EQ(LocalAndCloudMgr::Instance().CanSaveCloud(), !confirm);
        CloseSet(set);
    }
    // The manager is a singleton, so the fake has to be taken out before later tests use it.
    LocalAndCloudMgr::Instance().UnInstall();
}

TEST_F(UISetTest, TheUserIdShowsAndCopiesToTheClipboard) {
    AccountManager::Instance().UserServerId = "u-42";
    UISet* set = ShowSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(TextOf(set->text_UserIdValue), "u-42");
    Tap(set->button_CopyUid);
    EXPECT_EQ(engine::Clipboard::Text(), "u-42");
    EXPECT_EQ(Toast(), "copied");
}

TEST_F(UISetTest, TheGiftCodeButtonOpensTheServerCodeScreen) {
    // The review flag hides this button, and a tap could then not reach it.
    ZarnetConfig::Instance().isReviewVersion = false;
    UISet* set = ShowSet();
    Tap(set->button_RedemptionCode);
    EXPECT_TRUE(ShowingNow(UISet::NewRedemptionCodePath));
    // Called directly because the button for it is hidden in both forms of the screen.
    set->OnGetReward();
    EXPECT_TRUE(ShowingNow(UISet::RedemptionCodePath));
}

}  // namespace
