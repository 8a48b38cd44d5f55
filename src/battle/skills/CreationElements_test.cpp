#include <string>
#include <vector>

#include "battle/skills/CreatBezierVFXToSelectSkillData.h"
#include "battle/skills/CreateBallisticElement.h"
#include "battle/skills/CreateLuncherSkillData.h"
#include "battle/skills/CreateVFXOnSelectElement.h"
#include "battle/skills/SelectTestKit.h"
#include "battle/skills/SkillVfx.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"

namespace {

using nlohmann::json;
constexpr const char* Looping = "Fx/Loop";
constexpr const char* Once = "Fx/Once";
constexpr const char* Beam = "Fx/Beam";
constexpr const char* Body = "Fx/Body";

}  // namespace

/// Effect, beam and body templates, and a skill root to leave things in.
class CreationTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        Add(Looping, R"({"name": "Loop", "components": [{"type": "ParticleSystem", "loop": true}]})");
        Add(Once, R"({"name": "Once", "components": [{"type": "ParticleSystem", "duration": 1, "startLifetime": 0}]})");
        Add(Beam, R"({"name": "Beam", "components": [{"type": "LineRenderer"}]})");
        Add(Body, R"({"name": "Body"})");
        root = engine::SceneObject::Create("@SkillRoot")->transform();
        BattleSkillManager::Instance().Install();
        caster = Make(Walker, {-2, 0, 0}, CampTP::Player);
    }
    static void Add(const char* path, const char* json) {
        engine::AssetTestHooks::Add(path, engine::Template::FromJson(path, json));
    }
    /// The live objects under `parent` named `name` (or made from that template).
    static std::vector<engine::SceneObject*> Named(const engine::Transform* parent, const std::string& name) {
        std::vector<engine::SceneObject*> out;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::SceneObject* o = parent->GetChild(i)->gameObject();
            if (o->name().starts_with(name) && !o->IsPendingDestroy()) out.push_back(o);
        }
        return out;
    }
    /// A started bullet of `caster` at `pos` whose `element` (its action `Action`) starts
    /// once `selected` are selected.
    BattleSkillBulletControl* Launch(json element, std::vector<CharacterContrBase*> selected = {},
                                     engine::Vector3 pos = {0, 0, 0}) {
        element["StarMsgIndex"] = 5;
        BattleSkillBulletControl* bullet = Bullet(json::array({element}), caster, pos);
        bullet->StartLauncher();
        for (CharacterContrBase* c : selected) bullet->AddSelect(c);
        bullet->BroadcastListening(5);
        return bullet;
    }
    template <class T>
    static T* Action(BattleSkillBulletControl* bullet) {
        return dynamic_cast<T*>(bullet->ActionList.at(0).get());
    }
    static void Stop(BattleSkillBulletControl* bullet) { bullet->RemoveAction(0); }

    engine::Transform* root = nullptr;
    CharacterActionControl* caster = nullptr;
};

TEST_F(CreationTest, AnEffectAtTheCasterStaysInTheWorldAndOnlyALoopingOneGoesAtTheStop) {
    std::vector<BattleSkillBulletControl*> bullets;
    for (const char* path : {Looping, Once}) {
        bullets.push_back(Launch(E("CreateVFXFromElement",
                                   {{"VfxPath", path}, {"OffsetPos", {{"x", 1}, {"y", 0.25}}}, {"HeightRota", 0.5}})));
        std::vector<engine::SceneObject*> made = Named(root, path);
        ASSERT_EQ(made.size(), 1u) << path;
        const engine::Vector3 expected = caster->VfxRoot->TransformPoint({1, 0.25f + 0.5f * caster->Height, 0});
        EXPECT_NEAR((made[0]->transform()->position() - expected).magnitude(), 0, 1e-5) << path;
        auto* fx = made[0]->GetComponent<engine::ParticleSystem>();
        EXPECT_TRUE(fx->isPlaying()) << path;
        EXPECT_EQ(fx->stopAction, engine::ParticleSystemStopAction::Destroy) << path;
    }
    EXPECT_EQ(passedOn, 2);

    engine::Ref<engine::SceneObject> loop(Named(root, Looping).at(0)), once(Named(root, Once).at(0));
    for (BattleSkillBulletControl* bullet : bullets) Stop(bullet);
    Frames(1);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(once) << "a non-looping effect plays out";
    Frames(8);
    EXPECT_FALSE(once) << "and then goes by its stop action";
}

TEST_F(CreationTest, WithoutACasterNoEffectIsMadeAndTheStepStillEnds) {
    caster = nullptr;
    Launch(E("CreateVFXFromElement", {{"VfxPath", Looping}}));
    EXPECT_TRUE(Named(root, Looping).empty());
    EXPECT_EQ(passedOn, 1);
}

TEST_F(CreationTest, EffectsOnTheSelectionFollowItsState) {
    struct Case {
        SelectState state;
        int atStart, afterAdd, afterRemove;
    };
    for (const Case& c : {Case{SelectState::None, 2, 2, 2}, Case{SelectState::AddSelect, 2, 3, 3},
                          Case{SelectState::RemoveSelect, 0, 0, 1}}) {
        for (auto* o : Named(root, Looping)) engine::DestroyNow(o);
        CharacterActionControl* a = Enemy("a", {1, 0, 0});
        CharacterActionControl* b = Enemy("b", {2, 0, 0});
        BattleSkillBulletControl* bullet =
            Launch(E("CreateVFXOnSelectElement", {{"VfxPath", Looping}, {"State", static_cast<int>(c.state)}}), {a, b});
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(Named(root, Looping).size(), static_cast<std::size_t>(c.atStart)) << state;
        EXPECT_EQ(passedOn, 1) << state << ": the step ends at once";
        bullet->AddSelect(Enemy("c", {3, 0, 0}));
        EXPECT_EQ(Named(root, Looping).size(), static_cast<std::size_t>(c.afterAdd)) << state;
        bullet->RemoveSelect(a);
        EXPECT_EQ(Named(root, Looping).size(), static_cast<std::size_t>(c.afterRemove)) << state;
        passedOn = 0;
        bullet->SkillActionEnd();
    }
}

TEST_F(CreationTest, TheSelectionStopReleasesEffectsOnlyWhenTheLastOneMadeLoops) {
    for (const char* path : {Looping, Once}) {
        CharacterActionControl* a = Enemy("a", {1, 0, 0});
        BattleSkillBulletControl* bullet = Launch(E("CreateVFXOnSelectElement", {{"VfxPath", path}}), {a});
        engine::Ref<engine::SceneObject> made(Named(root, path).at(0));
        Stop(bullet);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(made), path == Once) << path;
    }
}

TEST_F(CreationTest, AnAttachedEffectGoesWithItsCharactersDeathUnlessTheCharacterLeftAlive) {
    CharacterActionControl* stays = Enemy("stays", {1, 0, 0});
    CharacterActionControl* leaves = Enemy("leaves", {2, 0, 0});
    BattleSkillBulletControl* bullet = Launch(E("CreateVFXOnSelectElement", {{"VfxPath", Once},
                                                                             {"State", 1},
                                                                             {"IsFloorCharacter", true},
                                                                             {"IsFloorCharacterDie", true},
                                                                             {"OffsetSize", 2},
                                                                             {"IsSizeFloorHeight", true}}),
                                              {stays, leaves});
    ASSERT_EQ(Named(stays->VfxRoot.get(), Once).size(), 1u);
    EXPECT_FLOAT_EQ(Named(stays->VfxRoot.get(), Once)[0]->transform()->localScale().x, 2 * stays->Height);
    bullet->RemoveSelect(leaves);
    stays->DieCallBack.Invoke(stays);
    leaves->DieCallBack.Invoke(leaves);
    EXPECT_TRUE(Named(stays->VfxRoot.get(), Once).empty());
    EXPECT_EQ(Named(leaves->VfxRoot.get(), Once).size(), 1u);
    EXPECT_EQ(stays->DieCallBack.Count(), 0u);

    CharacterActionControl* later = Enemy("later", {3, 0, 0});
    bullet->AddSelect(later);
    ASSERT_EQ(later->DieCallBack.Count(), 1u);
    bullet->SkillActionEnd();
    EXPECT_EQ(later->DieCallBack.Count(), 0u) << "a recycled action hears no death";
}

TEST_F(CreationTest, AnEffectOnTheBulletFollowsItOrStaysAndGoesWithTheCastersDeath) {
    json fields = {{"VfxPath", Looping}, {"OffsetPos", {{"x", 1}}}, {"OffsetSize", 3}};
    BattleSkillBulletControl* follows = Launch(E("CreateVFXFloorBulletElement", fields), {}, {5, 0, 0});
    ASSERT_EQ(Named(follows->transform(), Looping).size(), 1u);
    engine::Transform* fx = Named(follows->transform(), Looping)[0]->transform();
    EXPECT_FLOAT_EQ(fx->localScale().y, 3);
    EXPECT_FLOAT_EQ(fx->position().x, 6);
    EXPECT_EQ(passedOn, 1);

    fields["IsNoFloor"] = true;
    BattleSkillBulletControl* stays = Launch(E("CreateVFXFloorBulletElement", fields), {}, {5, 0, 0});
    ASSERT_EQ(Named(root, Looping).size(), 1u);
    EXPECT_FLOAT_EQ(Named(root, Looping)[0]->transform()->position().x, 6);
    (void)stays;

    caster->DieCallBack.Invoke(caster);
    Frames(1);
    EXPECT_TRUE(Named(follows->transform(), Looping).empty());
    EXPECT_TRUE(Named(root, Looping).empty());
    EXPECT_EQ(caster->DieCallBack.Count(), 0u);
}

TEST_F(CreationTest, TheBulletEffectStopKeepsANonLoopingOneInTheWorld) {
    for (const char* path : {Looping, Once}) {
        BattleSkillBulletControl* bullet = Launch(E("CreateVFXFloorBulletElement", {{"VfxPath", path}}), {}, {2, 0, 0});
        Stop(bullet);
        Frames(1);
        EXPECT_EQ(Named(root, path).size(), path == Once ? 1u : 0u) << path;
        EXPECT_EQ(caster->DieCallBack.Count(), 0u) << path;
    }
}

TEST_F(CreationTest, TheBeamCurvesToTheFirstLivingEnemyAndHidesOrHoldsWithoutOne) {
    CharacterActionControl* ally = Make(Walker, {1, 0, 0}, CampTP::Player);
    CharacterActionControl* foe = Enemy("foe", {4, 0, 0});
    for (bool hide : {true, false}) {
        BattleSkillBulletControl* bullet =
            Launch(E("CreatBezierVFXToSelectSkillData", {{"VfxPath", Beam},
                                                         {"VfxPathEnd", Once},
                                                         {"OffsetEndPos", {{"x", 1}, {"y", 1}}},
                                                         {"IsHideOnNoSelected", hide}}),
                   {ally, foe}, {0, 2, 0});
        auto* action = Action<CreatBezierVFXToSelectSkillAction>(bullet);
        engine::LineRenderer* beam = action->water.get();
        ASSERT_NE(beam, nullptr);
        ASSERT_EQ(beam->positionCount(), 41);
        const engine::Vector3 end = foe->AttackHitTrans->position() + engine::Vector3{1, 1.5f, 0};
        EXPECT_NEAR((beam->GetPosition(40) - end).magnitude(), 0, 1e-5);
        EXPECT_NEAR((beam->GetPosition(0) - engine::Vector3{0, 2, 0}).magnitude(), 0, 1e-5);
        EXPECT_FLOAT_EQ(action->pathPontArr[1].y, 0) << "without jitter the middle lies at world height 0";
        EXPECT_NEAR((action->particleSystem->transform()->position() - end).magnitude(), 0, 1e-5);
        EXPECT_EQ(passedOn, 1);

        bullet->transform()->SetPosition({0, 3, 0});
        foe->SetIsDead(true);
        Frames(1);
        EXPECT_EQ(beam->gameObject()->IsActiveSelf(), !hide) << hide;
        EXPECT_NEAR((beam->GetPosition(0) - engine::Vector3{0, 2, 0}).magnitude(), 0, 1e-5) << "kept its last shape";
        foe->SetIsDead(false);
        Frames(1);
        EXPECT_TRUE(beam->gameObject()->IsActiveSelf());
        EXPECT_NEAR(beam->GetPosition(0).y, 3, 1e-5);

        engine::Ref<engine::LineRenderer> kept(beam);
        Stop(bullet);
        Frames(1);
        EXPECT_FALSE(kept);
        passedOn = 0;
        bullet->SkillActionEnd();
    }
}

TEST_F(CreationTest, AJitteredBeamKeepsItsMiddleNearTheFractionAndAboveTheLine) {
    CharacterActionControl* foe = Enemy("foe", {4, 0, 0});
    BattleSkillBulletControl* bullet = Launch(E("CreatBezierVFXToSelectSkillData", {{"VfxPath", Beam},
                                                                                    {"CenterRota", 0.5},
                                                                                    {"Height", 2},
                                                                                    {"IsRandom", true}}),
                                              {foe});
    auto* action = Action<CreatBezierVFXToSelectSkillAction>(bullet);
    for (int frame = 0; frame < 20; ++frame) {
        const engine::Vector3 p0 = action->pathPontArr[0], p1 = action->pathPontArr[1], p2 = action->pathPontArr[2];
        const float f = (p1.x - p0.x) / (p2.x - p0.x);
        EXPECT_GE(f, 0.45f - 1e-5f);
        EXPECT_LE(f, 0.55f + 1e-5f);
        const float lineY = p0.y + f * (p2.y - p0.y);
        EXPECT_GE(p1.y - lineY, 1.8f - 1e-4f);
        EXPECT_LE(p1.y - lineY, 2.2f + 1e-4f);
        Frames(1);
    }
}

TEST_F(CreationTest, APooledBeamDrawsEveryPointCountItIsGiven) {
    CharacterActionControl* foe = Enemy("foe", {4, 0, 0});
    for (int count : {4, 80, 12}) {
        BattleSkillBulletControl* bullet =
            Launch(E("CreatBezierVFXToSelectSkillData", {{"VfxPath", Beam}, {"PointCount", count}}), {foe});
        auto* action = Action<CreatBezierVFXToSelectSkillAction>(bullet);
        EXPECT_EQ(action->pathArr.size(), static_cast<std::size_t>(count + 1));
        EXPECT_EQ(action->water->positionCount(), count + 1);
        bullet->SkillActionEnd();
    }
}

TEST_F(CreationTest, ABodyRidesTheBulletAndWithALifeTimeOutlivesTheStep) {
    struct Case {
        float lifeTime;
        bool afterStop, afterLife;
    };
    for (const Case& c : {Case{2, true, false}, Case{0, false, false}}) {
        BattleSkillBulletControl* bullet =
            Launch(E("CreateBallisticElement", {{"PrefabPath", Body}, {"LifeTime", c.lifeTime}}), {}, {3, 1, 0});
        ASSERT_EQ(bullet->transform()->childCount(), 1);
        engine::Ref<engine::SceneObject> body(bullet->transform()->GetChild(0)->gameObject());
        EXPECT_NEAR((body->transform()->position() - engine::Vector3{3, 1, 0}).magnitude(), 0, 1e-5);
        EXPECT_EQ(passedOn, 1);
        Frames(8);  // 1 s
        Stop(bullet);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(body), c.afterStop) << c.lifeTime;
        if (body) {
            EXPECT_EQ(body->transform()->parent(), root);
        }
        Frames(8);
        EXPECT_EQ(static_cast<bool>(body), c.afterLife) << c.lifeTime;
        passedOn = 0;
    }
}

TEST_F(CreationTest, AMissingBodyIsLoggedAndTheStepPassesOnWithoutOne) {
    BattleSkillBulletControl* bullet = Launch(E("CreateBallisticElement", {{"PrefabPath", "Fx/Missing"}}));
    EXPECT_TRUE(Logged("Fx/Missing弹道路径错误技能77"));
    EXPECT_EQ(passedOn, 1);
    EXPECT_EQ(bullet->transform()->childCount(), 0);
    Stop(bullet);
}

TEST_F(CreationTest, PathHooksDropTheTemplateExtension) {
    CreateBallisticElement body;
    body.PrefabPath = "Prefabs/Vfx/Body.json";
    body.OnChangePath();
    CreatBezierVFXToSelectSkillData beam;
    beam.VfxPath = "Prefabs/Vfx/Beam";
    beam.VfxPathEnd = "Prefabs/Vfx/End.json";
    beam.OnChangePath();
    beam.OnChangeVfxPathEnd();
    EXPECT_EQ(body.PrefabPath, "Prefabs/Vfx/Body");
    EXPECT_EQ(beam.VfxPath, "Prefabs/Vfx/Beam");
    EXPECT_EQ(beam.VfxPathEnd, "Prefabs/Vfx/End");
}

/// Casts by `caster` (at x = -2, where its casts stand) whose bullet makes a nested
/// launcher that ends itself after one second.
class LauncherCreationTest : public CreationTest {
protected:
    BattleSkillControl* CastWith(json fields) {
        // An id per cast: spare level copies are kept per skill id.
        const int id = 91 + static_cast<int>(masters.size());
        fields["LauncherData"] = {{"DestroyTime", 1}, {"SkillBullet", {{"SkillElements", json::array()}}}};
        json skill = {{"ConfigId", id},
                      {"LauncherData",
                       {{"SkillBullet", {{"SkillElements", json::array({E("CreateLuncherSkillData", fields)})}}}}}};
        masters.push_back(BattleSkillData::FromJson(skill, "test"));
        auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(id);
        cast->IniteData(BattleSkillData::CopyData(masters.back(), 1, 7), id, 1);
        cast->FormRemoveSkill = [](BattleSkillControl* c) { c->FromCharacterRecoveryDestroy(); };
        cast->StartLuancher(caster);
        return cast;
    }
    /// The cast's first bullet, once fired, listening for the pass-on.
    BattleSkillBulletControl* TopBullet(BattleSkillControl* cast) {
        for (int i = 0; i < 3 && cast->SkillLauncherControlRoot->BulletControlList.empty(); ++i) Run(1, 0.01f);
        BattleSkillBulletControl* bullet = cast->SkillLauncherControlRoot->BulletControlList.at(0).get();
        return bullet;
    }
    void ListenForPassOn(BattleSkillBulletControl* bullet) {
        bullet->AddListening(9, BattleSkillBulletControl::MsgEvent::Make([this](int, const auto&) { ++passedOn; }));
    }
};

TEST_F(LauncherCreationTest, AStoppedStepLeavesItsLauncherUnlessItFollowsTheBulletsEnd) {
    struct Case {
        bool destroyNext, floorDestroy;
        int atStart, afterStop, afterLauncherEnd;
        std::size_t launchersAfterStop;
    };
    for (const Case& c :
         {Case{true, false, 0, 0, 1, 2}, Case{false, false, 1, 1, 1, 2}, Case{true, true, 0, 0, 0, 1}}) {
        BattleSkillControl* cast = CastWith({{"NextMsgIndex", 9},
                                             {"StarMsgIndex", 20},
                                             {"IsDestroyNext", c.destroyNext},
                                             {"IsFloorButtleDestroy", c.floorDestroy}});
        BattleSkillBulletControl* bullet = TopBullet(cast);
        ListenForPassOn(bullet);
        passedOn = 0;
        bullet->BroadcastListening(20);
        ASSERT_EQ(cast->LauncherList.size(), 2u);
        engine::Ref<BattleSkillLauncherControl> nested(cast->LauncherList[1].get());
        EXPECT_EQ(passedOn, c.atStart);
        Stop(bullet);
        EXPECT_EQ(passedOn, c.afterStop);
        EXPECT_EQ(cast->LauncherList.size(), c.launchersAfterStop);
        Run(60, 0.02f);
        EXPECT_TRUE(nested->isDestroy);
        EXPECT_EQ(passedOn, c.afterLauncherEnd) << c.destroyNext << c.floorDestroy;
        cast->RecoveryDestroy();
    }
}

TEST_F(LauncherCreationTest, TheLauncherStandsAtTheCastOrFollowsTheBullet) {
    struct Case {
        bool useBullet, follow;
        float xAfterMove;
    };
    for (const Case& c : {Case{false, false, -2}, Case{true, false, 2}, Case{true, true, 4}}) {
        BattleSkillControl* cast =
            CastWith({{"StarMsgIndex", 20}, {"IsUseBattlePos", c.useBullet}, {"IsFllowBattle", c.follow}});
        BattleSkillBulletControl* bullet = TopBullet(cast);
        bullet->transform()->SetPosition({2, 0, 0});
        bullet->BroadcastListening(20);
        BattleSkillLauncherControl* nested = cast->LauncherList.at(1).get();
        bullet->transform()->SetPosition({4, 0, 0});
        Run(1, 0.02f);
        EXPECT_FLOAT_EQ(nested->transform()->position().x, c.xAfterMove) << c.useBullet << c.follow;
        cast->RecoveryDestroy();
    }
}

TEST_F(LauncherCreationTest, TheNestedLauncherIsLevelledWithItsSkill) {
    json nestedElement = E("NormalAttackTargetElemet", {{"AttackPreAdd", 0.5}, {"UpLanguageID", 1}});
    json fields = {{"LauncherData", {{"SkillBullet", {{"SkillElements", json::array({nestedElement})}}}}}};
    fields["$type"] = "CreateLuncherSkillData";
    json skill = {{"ConfigId", 92}, {"LauncherData", {{"SkillBullet", {{"SkillElements", json::array({fields})}}}}}};
    masters.push_back(BattleSkillData::FromJson(skill, "test"));
    std::shared_ptr<BattleSkillData> copy = BattleSkillData::CopyData(masters.back(), 3, 7);
    auto& creator = dynamic_cast<CreateLuncherSkillData&>(*copy->LauncherData.SkillBullet.SkillElements.at(0));
    EXPECT_EQ(creator.LauncherData.CurLevel(), 3);
    EXPECT_EQ(creator.LauncherData.OfSkill, copy.get());
    ASSERT_EQ(creator.LauncherData.SkillBullet.SkillElements.size(), 1u) << "the copy keeps the nested elements";
    EXPECT_EQ(creator.LauncherData.SkillBullet.SkillElements[0]->OwnerSkill(), copy.get());
    EXPECT_EQ(creator.LauncherData.SkillBullet.SkillElements[0]->CurLevel, 3);
    EXPECT_EQ(copy->UpDesList, std::vector<std::string>{"150"}) << "the nested level text reaches the skill";
    BattleSkillData::Recovery(copy);
}

TEST_F(LauncherCreationTest, ARecycledStepNoLongerWaitsForItsLauncher) {
    BattleSkillControl* cast = CastWith({{"StarMsgIndex", 20}, {"IsDestroyNext", true}});
    BattleSkillBulletControl* bullet = TopBullet(cast);
    bullet->BroadcastListening(20);
    BattleSkillLauncherControl* nested = cast->LauncherList.at(1).get();
    ASSERT_EQ(nested->DestroyCallBack.Count(), 1u);
    bullet->SkillActionEnd();
    EXPECT_EQ(nested->DestroyCallBack.Count(), 0u) << "the pooled action would pass on on another bullet";
    EXPECT_FALSE(nested->isDestroy);
    cast->RecoveryDestroy();
}
