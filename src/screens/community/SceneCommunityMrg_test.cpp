/*
 * Runs the community scene end to end: the camera's limits and glides, the placing of role models,
 * the nodes that follow house and shop data, and the peddler's visit. The fixture tests prepare an
 * account with StartNew or ShowNew, change the managers' data, and go through Install,
 * ShowCommunity and CloseCommunity, reading the outcome from Scene() and Area(). Data that a show
 * reads has to be in place before that show. The spans given to Play are chosen to end before or
 * after a movement does. The last test needs no scene.
 */
#include "screens/community/SceneCommunityMrg.h"

#include <gtest/gtest.h>

#include <set>

#include "data/roles/CharacterManager.h"
#include "data/community/HouseManager.h"
#include "framework/GUITest.h"
#include "framework/ProjectStreamConfig.h"
#include "screens/community/SceneCommunityTest.h"

namespace {

using engine::Rect;

// The bounds come as both x edges, then both y edges, not as two corners. The tolerance absorbs
// float rounding.
void ExpectBox(const Rect& r, float xMin, float xMax, float yMin, float yMax) {
    EXPECT_NEAR(r.xMin(), xMin, 1e-4);
    EXPECT_NEAR(r.xMax(), xMax, 1e-4);
    EXPECT_NEAR(r.yMin(), yMin, 1e-4);
    EXPECT_NEAR(r.yMax(), yMax, 1e-4);
}

// The path is relative to CommunityRoot, so the scene must be installed. Gives null when no node
// lies there.
engine::SceneObject* Node(const std::string& path) {
    engine::Transform* t = SceneCommunityMrg::Instance().CommunityRoot->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

class SceneCommunityMrgTest : public SceneCommunityTest {};

TEST_F(SceneCommunityMrgTest, TheCameraKeepsToTheUnlockedAreasAndGlidesToANewOne) {
    ShowNew();
    CameraOrthAreaContr& camera = *Scene().CameraContr;
    EXPECT_TRUE(Scene().CommunityRoot->IsActiveSelf());
    // Area 0's collider lies at the origin, 24 × 20.
    ExpectBox(camera.AreaRect(), -12, 12, -10, 10);
    EXPECT_EQ(camera.sCurState(), CameraState::Fingers);
    // Area 1's row opens at community level 2, so a new account has no entry for it yet.
    EXPECT_FALSE(Area().areaTransDic.contains(1));

    Record().CommunityLevel = 2;
    // Area 1 reaches from 12 to 36 in x and from -9 to 11 in y. Joined with area 0 this gives -12
    // to 36 and -10 to 11: the lower edge stays area 0's, the upper one becomes area 1's.
    Community().UnlockArea(1);
    // Area 1's collider stands at (24, -1) with an offset of (0, 2): its box is centred on
    // (24, 1). The controller took the widened box as its clamp rectangle on its restart.
    ExpectBox(camera.AreaRect(), -12, 36, -10, 11);
    ASSERT_TRUE(Area().areaTransDic.contains(1));
    EXPECT_TRUE(Area().areaTransDic.at(1)->gameObject()->IsActiveSelf());
    EXPECT_EQ(Widget(13000)._id, 13000);
    const int scoreNum = AccountManager::Instance().LocalData()->ScoreNum;
    // The prompt is recognised by ScoreNum becoming 2, so the check after the glide proves nothing
    // unless the count starts lower.
    ASSERT_LT(scoreNum, 2);
    // Three seconds end while the camera is still on its way; the seven that follow take it to the
    // end.
    Play(3);
    EXPECT_EQ(AccountManager::Instance().LocalData()->ScoreNum, scoreNum) << "asked before the camera arrived";
    Play(7);
    EXPECT_NEAR(CameraAt().x, 24, 0.02);
    EXPECT_NEAR(CameraAt().y, 1, 0.02);
    // The rating prompt came on arrival.
    EXPECT_EQ(AccountManager::Instance().LocalData()->ScoreNum, 2);

    Scene().CloseCommunity();
    EXPECT_FALSE(Scene().CommunityRoot->IsActiveSelf());
    EXPECT_EQ(camera.sCurState(), CameraState::Nono);
    // The widget stays in the dictionary after the close, but its id goes back to -1.
    EXPECT_EQ(Widget(11000)._id, -1);
    EXPECT_EQ(CharacterManager::Instance().CurSelectBattlePosIndex, -1);
}

TEST_F(SceneCommunityMrgTest, AGlideToABuildingWithoutAWidgetDoesNothing) {
    ShowNew();
    int arrived = 0;
    Scene().MoveToBuild(13000, [&] { ++arrived; });  // area 1 is not loaded
    // Time passes here so that a glide started by mistake would show in the camera's position.
    Play(3);
    EXPECT_EQ(arrived, 0);
    EXPECT_NEAR(CameraAt().x, 0, 1e-4);

    // The woodshed's widget stands at (-2, 4); the camera may come as near as (-2, 4) is
    // inside its centre rectangle.
    Scene().MoveToBuild(16000, [&] { ++arrived; });
    Play(10);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(CameraAt().x, -2, 0.02);
    EXPECT_NEAR(CameraAt().y, 4, 0.02);

    // Hidden, the camera refuses glides: the guide is told so.
    Scene().CloseCommunity();
    // This overload reports a refusal through its return value, unlike the calls by building id
    // above, which are judged by their callback.
    EXPECT_FALSE(Scene().MoveToBuild(0, 0, 0, [&] { ++arrived; }));
    Scene().UnInstall();
    // With the scene uninstalled there is no root left, and the call still has to answer false,
    // here with a null callback as well.
    EXPECT_FALSE(Scene().MoveToBuild(0, 0, 0, nullptr));
    EXPECT_FALSE(Scene().CommunityRoot);
    EXPECT_TRUE(Scene().PartAreas.empty());
}

TEST_F(SceneCommunityMrgTest, RolesStandOnDistinctPointsDrawnAgainAtEveryShowWithTheirModelsReused) {
    StartNew();
    CharacterManager& roles = CharacterManager::Instance();
    struct Case {
        std::vector<int> unlocked;
        std::size_t placed;  // area 0 has four stand points
    };
    // The number placed is the smaller of roles and stand points: six roles on four points give 4,
    // two roles give 2.
    for (const Case& c : {Case{{1001, 1002, 1003, 1004, 1005, 1006}, 4}, Case{{1001, 1002}, 2}}) {
        roles.UnlockedList = c.unlocked;
        Scene().Install();
        std::set<std::string> arrangements;
        std::map<int, engine::SceneObject*> firstModels;
        // Two roles on four points can stand in 4 × 3 = 12 ways. If these are equally likely,
        // eight equal draws in a row have a chance of about 1 in 36 million, so the check for more
        // than one arrangement is practically stable.
        for (int show = 0; show < 8; ++show) {
            Scene().ShowCommunity();
            ASSERT_EQ(Area().showPlayerObjList.size(), c.placed);
            std::set<engine::Transform*> points;
            std::string arrangement;
            for (const auto& model : Area().showPlayerObjList) {
                engine::Transform* t = model->transform();
                // The set drops repeated parents, so its size equals the number placed only when
                // no two models share a point.
                points.insert(t->parent());
                EXPECT_TRUE(model->IsActiveSelf());
                // A reused model moves between parents, so its local position and scale must be
                // neutral again after each show.
                EXPECT_EQ(t->localPosition(), engine::Vector3());
                EXPECT_EQ(t->localScale(), engine::Vector3::one());
                arrangement += t->parent()->gameObject()->name() + "=" + model->name() + ";";
            }
            EXPECT_EQ(points.size(), c.placed);
            arrangements.insert(arrangement);
            for (const auto& [role, model] : Area().playerObjDic) {
                // emplace keeps the pointer from the show in which a role first appeared; later
                // shows are compared with that one.
                auto [at, added] = firstModels.emplace(role, model.get());
                EXPECT_EQ(at->second, model.get()) << "role " << role << " got a second model";
            }
            Scene().CloseCommunity();
        }
        EXPECT_GT(arrangements.size(), 1u) << c.unlocked.size() << " roles";
        // An upper bound, not an equality: with six roles for four points, one may go undrawn in
        // all eight shows.
        EXPECT_LE(Area().playerObjDic.size(), c.unlocked.size());
        Scene().UnInstall();
    }
}

TEST_F(SceneCommunityMrgTest, HouseDecorationsShopTipLockAndDeveloperButtonFollowTheData) {
    StartNew();
    HouseManager::Instance().SwitchToCloudData();
    HouseManager::Instance().Data().Level = 3;
    MonthlyCardManager::Instance().SwitchToCloudData();
    // Both free diamond times lie ahead, so neither can light the shop tip at the first show.
    AccountManager::Instance().LocalData()->nextFreeDiamondTimeStamp = TimeTools::GetTimeStamp() + 100;
    AccountManager::Instance().LocalData()->nextFreeDiamondTimeStamp2 = TimeTools::GetTimeStamp() + 100;
    Scene().Install();
    const char* scene = "Area0/Node_House/Node_BuildingScene/";
    // Installing alone reveals no decoration, whatever the house level; that happens in the show
    // below.
    for (const char* name : {"Floor_1", "Floor_2", "Floor_3", "Fitment_1_Door", "Fitment_2_Window"})
        EXPECT_FALSE(Node(scene + std::string(name))->IsActiveSelf()) << name;
    Scene().ShowCommunity();
    // Rows 1 to 3 of the house table: floors 1 and 2 and the door.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, bool>>{
             {"Floor_1", true}, {"Floor_2", true}, {"Fitment_1_Door", true}, {"Floor_3", false}, {"Fitment_2_Window", false}})
        EXPECT_EQ(Node(scene + name)->IsActiveSelf(), shown) << name;
    // The mopping-up feature is closed; no card nor free diamonds wait; no developer flag.
    EXPECT_TRUE(Area().recTrans_LockMopping->gameObject()->IsActiveSelf());
    EXPECT_FALSE(Area().recTrans_Shop_State_Tip->gameObject()->IsActiveSelf());
    EXPECT_FALSE(Area().button_GM->gameObject()->IsActiveSelf());

    // One of the two times falling due is enough to light the tip, and the broadcast updates it
    // without another show.
    AccountManager::Instance().LocalData()->nextFreeDiamondTimeStamp2 = TimeTools::GetTimeStamp() - 1;
    MsgManager::Instance().Broadcast(BattleMsg::ShopGoodsRedRefresh);
    EXPECT_TRUE(Area().recTrans_Shop_State_Tip->gameObject()->IsActiveSelf());
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(SceneCommunityArea::moppingFuncID);
    // The level drops from 3 to 1 so that the door, still visible after the next show, proves that
    // a show does not hide decorations again.
    HouseManager::Instance().Data().Level = 1;
    Scene().CloseCommunity();
    Scene().ShowCommunity();
    EXPECT_FALSE(Area().recTrans_LockMopping->gameObject()->IsActiveSelf());
    // Decorations once shown stay shown.
    EXPECT_TRUE(Node(scene + std::string("Fitment_1_Door"))->IsActiveSelf());

    // The click is invoked directly on a hidden button, so the handler itself has to decide
    // whether the panel may open.
    Area().button_GM->onClick().Invoke();
    EXPECT_EQ(GUITest::IsGM(), ProjectStreamConfig::DeveloperPanelBuilt()) << "only a build with the panel opens it";
}

TEST_F(SceneCommunityMrgTest, ThePeddlerWalksInSellsCountsDownAndLeaves) {
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(CommunityPeddler::shellGoodsFuncID);
    StartNew();
    MainLevelLocalData& offer = *MainLevelManager::Instance().LocalData();
    const std::int64_t now = TimeTools::GetTimeStamp();
    offer.SellGoodsEndTime = now + 100;
    offer.NextSellGoodsTime = now + 400;
    Scene().Install();
    CommunityPeddler& peddler = Area().peddler;
    Scene().ShowCommunity();
    // A long offer: he walks from the start point (10, -5) to the end point (4, -5) in six seconds.
    EXPECT_TRUE(peddler.recTrans_HuoLang->gameObject()->IsActiveSelf());
    EXPECT_FALSE(peddler.button_HuoLang->gameObject()->IsActiveSelf());
    EXPECT_EQ(peddler.huolangAni->CurrentName(), "walk");
    EXPECT_FALSE(peddler.Ticking());
    Play(3);
    // Six units in six seconds make one unit a second: after three seconds he is at 10 - 3 = 7.
    EXPECT_NEAR(peddler.recTrans_HuoLang->position().x, 7, 0.2);
    // Together with the first three seconds this makes 6.2, just past the end of the walk. His
    // button and the countdown appear on arrival, not before.
    Play(3.2);
    EXPECT_NEAR(peddler.recTrans_HuoLang->position().x, 4, 1e-4);
    EXPECT_TRUE(peddler.button_HuoLang->gameObject()->IsActiveSelf());
    EXPECT_EQ(peddler.huolangAni->CurrentName(), "idle");
    EXPECT_TRUE(peddler.Ticking());
    const std::string shown = peddler.text_SellGoodsDownTime->text();
    Play(2);
    EXPECT_NE(peddler.text_SellGoodsDownTime->text(), shown);

    // The idle gesture comes within 30 × [0.8, 1.2] seconds and goes back to idling.
    bool gestured = false;
    // 800 steps of 0.05 seconds cover 40 seconds, more than the longest wait of 30 × 1.2 = 36.
    for (int i = 0; i < 40 * 20 && !gestured; ++i) {
        engine::Loop::Step(0.05);
        gestured = peddler.huolangAni->CurrentName() == "xianzhi";
    }
    EXPECT_TRUE(gestured);
    peddler.huolangAni->CompleteNow(0);
    engine::Loop::Step(0.05);
    EXPECT_EQ(peddler.huolangAni->CurrentName(), "idle");

    // Hiding the scene stops the countdown.
    Scene().CloseCommunity();
    EXPECT_FALSE(peddler.Ticking());
    Scene().ShowCommunity();
    // The countdown does not run during a walk, so ticking right after the show means he did not
    // walk in a second time.
    EXPECT_TRUE(peddler.Ticking());

    // The offer ends: he walks back, mirrored, and is gone at the start point.
    MsgManager::Instance().Broadcast(BattleMsg::EndSellGoods);
    EXPECT_FALSE(peddler.Ticking());
    EXPECT_FALSE(peddler.button_HuoLang->gameObject()->IsActiveSelf());
    // The negative x scale turns him round for the way back.
    EXPECT_EQ(peddler.recTrans_HuoLang->localScale().x, -1);
    Play(6.5);
    EXPECT_FALSE(peddler.recTrans_HuoLang->gameObject()->IsActiveSelf());
    EXPECT_NEAR(peddler.recTrans_HuoLang->position().x, 10, 1e-4);
}

TEST_F(SceneCommunityMrgTest, ThePeddlerByWhatIsLeftOfTheOffer) {
    StartNew();
    Scene().Install();
    CommunityPeddler& peddler = Area().peddler;
    MainLevelLocalData& offer = *MainLevelManager::Instance().LocalData();
    struct Case {
        const char* what;
        bool open;
        float left;     // seconds left of the offer
        bool shown;     // the peddler right after the show
        bool selling;   // his button and countdown
    };
    const Case cases[] = {
        {"feature closed", false, 100, false, false},
        {"under a second left", true, 0.5f, false, false},
        {"under the walk's time left", true, 5, true, true},
    };
    for (const Case& c : cases) {
        auto& funcs = OpenFuncManager::Instance().LocalData()->UnlockFuncList;
        // Cleared for each case, so that an unlock from an earlier one does not carry over.
        funcs.clear();
        if (c.open) funcs.push_back(CommunityPeddler::shellGoodsFuncID);
        // The cast drops fractions: 0.5 seconds become 0, which puts the end at the current
        // second.
        offer.SellGoodsEndTime = TimeTools::GetTimeStamp() + static_cast<std::int64_t>(c.left);
        offer.NextSellGoodsTime = TimeTools::GetTimeStamp() + 300;
        Scene().ShowCommunity();
        EXPECT_EQ(peddler.recTrans_HuoLang->gameObject()->IsActiveSelf(), c.shown) << c.what;
        // Checked through the whole tree, since the button's own flag says nothing about a hidden
        // parent.
        EXPECT_EQ(peddler.button_HuoLang->gameObject()->IsActiveInTree(), c.selling) << c.what;
        EXPECT_EQ(peddler.Ticking(), c.selling) << c.what;
        if (c.selling) {
            // Five seconds are less than the six of the walk, so he stands at the end point at
            // once.
            EXPECT_NEAR(peddler.recTrans_HuoLang->position().x, 4, 1e-4) << c.what;
            EXPECT_EQ(peddler.text_SellGoodsDownTime->text(), "00:05") << c.what;
        }
        Scene().CloseCommunity();
    }
}

TEST(CommunityPeddler, TheCountdownRoundsHalfToEven) {
    // 125.4 rounds to 125, which is 2 × 60 + 5. The ties go to the even neighbour: 59.5 to 60, 0.5
    // to 0, 1.5 to 2. Minutes run past 59 without an hour field, and a negative time reads as
    // zero.
    const std::pair<float, const char*> cases[] = {{125.4f, "02:05"}, {59.5f, "01:00"}, {0.5f, "00:00"}, {1.5f, "00:02"},
                                                   {6000.0f, "100:00"}, {-3.0f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CommunityPeddler::FormatDownTime(seconds), text) << seconds;
}

}  // namespace
