/*
 * Runs the main battle's heads-up screen on top of `BattleHudCore`, and with it the life of one
 * loot prop at a time. An enemy's death raises a drop chance; a successful roll places the prop
 * where the enemy was hit, lets it fall, and leaves it lying for a limited time. A tap grants the
 * buff at once, then the prop flies to the loot row, where it is counted on arrival.
 * `propTappable_` and `propCurStayTime` carry the state between these steps: both are set on
 * landing and cleared by a tap or by expiry. The wish row is separate and is rebuilt from each
 * wish message.
 */
#include "screens/battle/UIMainSceneHud.h"

#include <algorithm>
#include <cmath>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/BattleBuffConfig.h"
#include "config/CharacterActionConfig.h"
#include "config/FriendConfig.h"
#include "config/PreWarBuffConfig.h"
#include "config/PropConfig.h"
#include "config/StageConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/RecyclingManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/EngineTools.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "resources/RsLoadManager.h"
#include "screens/battle/ElementSceneFriendBuff.h"
#include "screens/battle/ElementSceneLootBuff.h"
#include "screens/battle/ElementSceneWishBuff.h"
#include "screens/battle/ExComDoubleSpeed.h"
#include "screens/battle/ExComPropoInfo.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

const engine::Color White{1, 1, 1, 1};

// The profile kind of an enemy: 0 a boss, 2 a kind that never drops props; -1 unknown.
int ProfileType(const CharacterContrBase* c) { return c && c->characterConfig ? c->characterConfig->Type : -1; }

}  // namespace

UIMainSceneHud::UIMainSceneHud() = default;

// Called while the object is still a `UIMainSceneHud`, so a virtual call made from `Listen` still
// reaches this class's `ListenMore`; from the base destructor it would not.
UIMainSceneHud::~UIMainSceneHud() { Listen(false); }

void UIMainSceneHud::FindMember() {
    BattleHudCore::FindMember();
    engine::Transform* root = RootAniTrans();
    exCom_PropoInfo = ExComParts::Wrap<ExComPropoInfo>(root, "ExCom_PropoInfo");
    recTrans_PropBuff = ExComParts::ChildRect(root, "_PropBuff");
    button_PropBuff = Child<engine::Button>(root, "_PropBuff");
    image_PropBuff = Child<engine::Image>(root, "_PropBuff");
}

void UIMainSceneHud::OnAwake() {
    BattleHudCore::OnAwake();
    // Keeps the prefab's size, because the flight to the loot row resizes this same rect and the
    // next drop has to start at full size.
    if (recTrans_PropBuff) orPropSize = recTrans_PropBuff->sizeOffset();
    propContent = ExComParts::ChildRect(RootAniTrans(), "Image_PlayerHpBg/BuffList/List_LootBuff/Content");
    wishContent = ExComParts::ChildRect(RootAniTrans(), "Image_WishBuff/List_WishIcon/Content");
    if (button_PropBuff) button_PropBuff->onClick().AddListener([this] { OnClickPropBuff(); });
}

void UIMainSceneHud::OnShow(const ShowArgs&) {
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
    ResetPropLook();
    ExComParts::Show(recTrans_PropBuff, false);
    propBuffDic.clear();
    RefreshLootCells();

    const auto& stage = MainGameMgr::Instance().CurStageConfig;
    // Points into the manager's stage data instead of copying it, so it is taken again at each
    // show; it is null when no stage is set.
    config = stage ? &*stage : nullptr;
    AllEnemyCount = config ? config->TargetNum : 0;
    ShowWaves();

    SetHp();
    Listen(true);
    const auto& level = SGameManager::Instance().battleLevelData;
    // Stage 100003 still hides the button and 100004 is the first to show it; without level data
    // it stays hidden.
    ExComParts::Show(button_Setting, level && level->levelId > LastLevelWithoutSetting);
}

void UIMainSceneHud::OnClose() {
    propBuffDic.clear();
    RefreshLootCells();
    // A count of 0 leaves the row without cells, so the callback has nothing to fill.
    FillCells(wishCells, wishContent.get(), 0, [](ElementSceneWishBuff&, std::size_t) {});
    BattleHudCore::OnClose();
}

float UIMainSceneHud::EnemyLeftTime() const { return MainBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime; }

float UIMainSceneHud::WaveSpaceTime() const { return config ? config->SpaceTime : 0; }

void UIMainSceneHud::EndEnemyCd() { MainBattleEnemyMgr::Instance().SetCDEnd(); }

// Drops are counted only when the station owned a prop at show; the close takes off what
// the show put on, whatever the station owns by then.
void UIMainSceneHud::ListenMore(bool on) {
    auto& bus = MsgManager::Instance();
    using D = MsgManager::MsgDelegate;
    // The delegate is built anew on each call, so unregistering depends on one bound to the same
    // object and method matching the one registered earlier.
    const auto wish = D::Bind(this, &UIMainSceneHud::RefreshWarBuff);
    if (on) bus.Register(BattleMsg::SelectWarPreBuff, wish);
    else bus.UnRegister(BattleMsg::SelectWarPreBuff, wish);
    const auto drops = D::Bind(this, &UIMainSceneHud::OnEnemyDie);
    if (on && !RecyclingManager::Instance().Data().PropLevelDic.empty()) {
        bus.Register(BattleMsg::EnemyDie, drops);
        listenDrops_ = true;
    } else if (!on && listenDrops_) {
        bus.UnRegister(BattleMsg::EnemyDie, drops);
        listenDrops_ = false;
    }
}

void UIMainSceneHud::OnUpdate() {
    BattleHudCore::OnUpdate();
    // The timer runs only while a prop lies. A tap sets it to 0, which keeps `PropUpdate` from
    // hiding the prop in the middle of its flight.
    if (propCurStayTime > 0) PropUpdate();
}

void UIMainSceneHud::OnClickEnemyCDEnd() {
    int shown = 0;
    // Read before the base handler runs, so nothing that handler does to the label can change the
    // report. With 10 in all and 4 on the label, 6 is reported; a missing label counts as 0.
    if (text_NextwaveNum) shown = std::atoi(text_NextwaveNum->text().c_str());
    SDKHelper::Instance().Dot(DotID::MainBattleSpeedUpEnemy, {AllEnemyCount - shown});
    BattleHudCore::OnClickEnemyCDEnd();
}

// Takes either a list of blocks with a true flag or a single block with a false one. The new
// content replaces the old, and a message without usable arguments empties the row.
void UIMainSceneHud::RefreshWarBuff(MsgArgs* args) {
    wishBuffList.clear();
    const std::any* a = args ? args->Get(0) : nullptr;
    const std::any* isList = args ? args->Get(1) : nullptr;
    // The pointer form of `any_cast` gives null on a type mismatch instead of throwing, so a flag
    // of another type reads as false.
    const bool list = isList && std::any_cast<bool>(isList) && *std::any_cast<bool>(isList);
    if (list && a) {
        if (const auto* blocks = std::any_cast<std::vector<DropBlock>>(a)) wishBuffList = *blocks;
    } else if (const auto* block = a ? std::any_cast<DropBlock>(a) : nullptr) {
        wishBuffList.push_back(*block);
    }
    RefreshWishCells();
}

void UIMainSceneHud::OnEnemyDie(MsgArgs* args) {
    CharacterContrBase* enemy = CharacterArg(args);
    // Only kind 2 is shut out; a boss, or an enemy without a config (-1), still adds chance.
    if (!enemy || ProfileType(enemy) == 2) return;
    // The chance grows with each death until a roll succeeds: at 0.1 per death the rolls are made
    // against 0.1, 0.2, 0.3 and so on.
    curPropProb += CommonData::Current().EnemyDiePropProb;
    if (engine::Random::value() > curPropProb) return;
    curPropProb = 0;
    // The chance is spent even while a prop lies; a second one is never shown.
    if (recTrans_PropBuff && recTrans_PropBuff->gameObject()->IsActiveSelf()) return;
    auto& station = RecyclingManager::Instance();
    curPropDrop = station.GetDrop();
    const auto buff = station.BuffIDDic.find(curPropDrop.ID);
    // `Index` is the prop's id, with 0 meaning no prop, while `ID` is the key of its buff. Without
    // both nothing is shown, and the chance stays spent.
    if (curPropDrop.Index == 0 || buff == station.BuffIDDic.end()) return;
    curPropBuff = buff->second;
    if (!recTrans_PropBuff) return;
    if (const PropConfig* row = PropConfig::GetConfigByID(curPropDrop.Index); row && image_PropBuff)
        image_PropBuff->SetSprite(IconSprites::Get(row->Icon));

    engine::Transform* hit = enemy->AttackHitTrans ? enemy->AttackHitTrans.get() : enemy->transform();
    const engine::Vector3 world = hit->position();
    recTrans_PropBuff->SetAnchorPosition(ToRootLocal(world, true));
    // The last collected prop was resized to the loot icon during its flight.
    recTrans_PropBuff->SetSizeOffset(orPropSize);
    ExComParts::Show(recTrans_PropBuff, true);
    propTappable_ = false;

    const CommonData& common = CommonData::Current();
    // A prop that starts at or below this height skips the fall and can be tapped at once.
    if (world.y <= common.PropDownMaxY) {
        PropLies();
        return;
    }
    // The landing height is picked in the scene and then converted to the canvas; x is kept from
    // the start point, so the prop drops straight down.
    const float groundY = engine::Random::Range(common.PropDownPointMinY, common.PropDownPointMaxY);
    const engine::Vector2 ground = ToRootLocal({world.x, groundY, world.z}, true);
    const engine::Vector2 from = recTrans_PropBuff->anchorPosition();
    // The setting is time per unit of distance, so a larger value is slower: 200 units at 0.002
    // take 0.4 seconds. The absolute value covers a landing point above the start.
    const float duration = common.PropDownAniSpeed * std::fabs(from.y - ground.y);
    engine::Tweens::AnchorPos(recTrans_PropBuff.get(), {from.x, ground.y}, duration)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { PropLies(); });
}

// Starts the stay timer only on landing, so the time spent falling does not shorten the time left
// for a tap. It also arms the flash that `PropUpdate` plays once.
void UIMainSceneHud::PropLies() {
    propCurStayTime = CommonData::Current().PropStayMaxTime;
    propTappable_ = true;
    if (!GuideManager::Instance().IsSaveGuide(PropGuide)) GuideManager::Instance().StartGuide(PropGuide);
    isCanPropFlash = true;
}

void UIMainSceneHud::ResetPropLook() {
    AnimationManager::Pause(DotAnims(), "PropFlashIn");
    AnimationManager::Pause(DotAnims(), "PropFlashOut");
    // Pausing alone would keep whatever colour the image had at that moment, so white is put back
    // for the next prop.
    if (image_PropBuff) image_PropBuff->SetColor(White);
    isCanPropFlash = false;
}

// Counts down by frame time, so a time scale of 0 also stops the expiry. The expiry test comes
// first, so a long frame that passes both limits hides the prop without starting a flash.
void UIMainSceneHud::PropUpdate() {
    propCurStayTime -= engine::Time::deltaTime();
    if (propCurStayTime <= 0) {
        propCurStayTime = 0;
        propTappable_ = false;
        ExComParts::Show(recTrans_PropBuff, false);
        ResetPropLook();
        return;
    }
    if (propCurStayTime <= CommonData::Current().PropStayFlashTime && isCanPropFlash) {
        AnimationManager::Restart(DotAnims(), "PropFlashIn");
        // Disarmed after the first start; otherwise the animation would restart on each later
        // frame and never get past its beginning.
        isCanPropFlash = false;
    }
}

// Applies the buff at the tap and leaves the counting to `OnGetProp` at the end of the flight. A
// tap before the game starts, during the fall or during the flight does nothing.
void UIMainSceneHud::OnClickPropBuff() {
    if (!SGameManager::Instance().GameIsStart || !propTappable_) return;
    propCurStayTime = 0;
    BuffActionContr* control = MainGameMgr::Instance().BattleAddBuff(curPropBuff.ID, curPropBuff.Level,
                                                                      static_cast<int>(curPropBuff.ObjType),
                                                                      curPropDrop.Index);
    propTappable_ = false;
    ResetPropLook();

    const int propId = curPropDrop.Index;
    engine::Vector2 target;
    engine::Vector2 targetSize = propTargetSize;
    const auto known = std::find_if(propBuffDic.begin(), propBuffDic.end(), [&](const auto& e) { return e.first == propId; });
    // Cells are named by prop id, so prop 11 is looked up as "11/Image_LootBuffIcon1". A prop
    // collected before flies to its own icon and takes that icon's size.
    engine::Transform* icon =
        known != propBuffDic.end() && propContent ? propContent->Find(std::to_string(propId) + "/Image_LootBuffIcon1") : nullptr;
    if (auto* rect = icon ? dynamic_cast<engine::UiRect*>(icon) : nullptr) {
        target = ToRootLocal(rect->position(), false);
        targetSize = rect->sizeOffset();
    } else if (propContent) {
        const float n = static_cast<float>(propBuffDic.size());
        const engine::Vector2 at = ToRootLocal(propContent->position(), false);
        // Aims at the centre of the next free slot: with two props collected and a width of 65
        // that is 65 * 2 + 32.5 = 162.5 to the right of the content's position.
        target = {at.x + propTargetSize.x * n + propTargetSize.x / 2, at.y};
    }
    const engine::Vector2 from = recTrans_PropBuff ? recTrans_PropBuff->anchorPosition() : target;
    const float duration = CommonData::Current().PropFlyAniSpeed * (target - from).magnitude();
    // The id and the buff control are captured by value, so the callback does not depend on the
    // current-drop fields when it runs.
    const auto done = [this, propId, control] {
        ExComParts::Show(recTrans_PropBuff, false);
        OnGetProp(propId, control);
    };
    // Without a rect there is nothing to fly, so the prop is counted right away.
    if (!recTrans_PropBuff) return done();
    engine::UiRect* prop = recTrans_PropBuff.get();
    const engine::Vector2 startSize = prop->sizeOffset();
    // The tween's setter tests this reference at each step and skips the resize once the rect is
    // gone.
    engine::Ref<engine::UiRect> ref(prop);
    engine::Tweens::To<float>(
        prop, [] { return 0.0f; },
        [ref, startSize, targetSize](float p) {
            if (ref) ref->SetSizeOffset(startSize + (targetSize - startSize) * p);
        },
        1.0f, duration)
        ->SetEase(engine::Ease::OutQuad);
    // Shares duration and easing with the resize, so position and size arrive together. Only this
    // tween carries `done`, which keeps one tap from counting twice.
    engine::Tweens::AnchorPos(prop, target, duration)->SetEase(engine::Ease::OutQuad).OnComplete(done);
}

// Raises the count of a known prop or appends a new one. Entries are never reordered here, which
// keeps cell positions in line with the slot that `OnClickPropBuff` aims at.
void UIMainSceneHud::OnGetProp(int propId, BuffActionContr* buff) {
    if (exCom_PropoInfo) exCom_PropoInfo->SetExCom(propId, buff, nullptr);
    const auto known = std::find_if(propBuffDic.begin(), propBuffDic.end(), [&](const auto& e) { return e.first == propId; });
    if (known != propBuffDic.end()) ++known->second;
    else propBuffDic.emplace_back(propId, 1);
    RefreshLootCells();
}

// Each cell is named by its prop id so that a later pick-up flies to it.
void UIMainSceneHud::RefreshLootCells() {
    FillCells(lootCells, propContent.get(), propBuffDic.size(), [this](ElementSceneLootBuff& cell, std::size_t i) {
        const auto [propId, count] = propBuffDic[i];
        if (auto* root = cell.linkedTrans()) root->gameObject()->SetName(std::to_string(propId));
        const PropConfig* row = PropConfig::GetConfigByID(propId);
        if (cell.image_LootBuffIcon1 && row) cell.image_LootBuffIcon1->SetSprite(IconSprites::Get(row->Icon));
        if (cell.text_BuffLevel1) cell.text_BuffLevel1->SetText("×" + std::to_string(count));
    });
}

void UIMainSceneHud::RefreshWishCells() {
    FillCells(wishCells, wishContent.get(), wishBuffList.size(), [this](ElementSceneWishBuff& cell, std::size_t i) {
        const PreWarBuffConfig* row = PreWarBuffConfig::GetConfigByID(wishBuffList[i].ID);
        std::string icon = row ? row->Icon : std::string();
        // Keeps only the part after the last slash, so "a/b/c" is looked up as "c"; a name without
        // a slash is used whole.
        if (const auto slash = icon.rfind('/'); slash != std::string::npos) icon = icon.substr(slash + 1);
        // An unknown wish clears the sprite, so a reused cell cannot keep the icon of an earlier
        // one.
        if (cell.img_WishIcon) cell.img_WishIcon->SetSprite(row ? IconSprites::Get(icon) : nullptr);
    });
}


// Converts a world position to the root's local plane. With `fromScene` the point is first
// projected from the scene camera to the UI canvas; positions of UI nodes are already there and
// must skip that step. Without a root the result is zero.
engine::Vector2 UIMainSceneHud::ToRootLocal(engine::Vector3 world, bool fromScene) const {
    engine::Transform* root = RootTrans();
    if (!root) return {};
    engine::Camera* ui = UIManager::Instance().UICam.get();
    engine::Vector3 onCanvas = world;
    if (fromScene) onCanvas = EngineTools::World2UIPos(world, SGameManager::Instance().SceneCamera(), ui, root);
    const engine::Vector3 local = root->InverseTransformPoint(onCanvas);
    return {local.x, local.y};
}
