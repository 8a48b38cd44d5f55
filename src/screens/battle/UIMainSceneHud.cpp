#include "screens/battle/UIMainSceneHud.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleHouseManager.h"
#include "battle/CharacterActionControl.h"
#include "battle/HouseContr.h"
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
#include "data/GuideManager.h"
#include "data/IconSprites.h"
#include "data/OpenFuncManager.h"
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
#include "ui/EngineHelper.h"
#include "ui/ExComParts.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr float ButtonScaleTime = 0.02f;
const engine::Color White{1, 1, 1, 1};

CharacterContrBase* ReadCharacter(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    if (!a) return nullptr;
    if (const auto* r = std::any_cast<engine::Ref<CharacterContrBase>>(a)) return r->get();
    return nullptr;
}

// The profile kind of an enemy: 0 a boss, 2 a kind that never drops props; -1 unknown.
int ProfileType(const CharacterContrBase* c) { return c && c->characterConfig ? c->characterConfig->Type : -1; }

HouseContr* House() { return BattleHouseManager::Instance().Contr(); }

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetFill(const engine::Ref<engine::Image>& i, double part, double whole) {
    if (i) i->SetFillAmount(whole > 0 ? static_cast<float>(part / whole) : 0.0f);
}

int ReadInt(MsgArgs* args, int i) {
    const std::any* a = args ? args->Get(i) : nullptr;
    const int* v = a ? std::any_cast<int>(a) : nullptr;
    return v ? *v : 0;
}

template <class T>
engine::Ref<T> ChildOf(engine::Transform* root, const std::string& path) {
    return engine::Ref<T>(ExComParts::Child<T>(root, path));
}

}  // namespace

int UIMainSceneHud::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

UIMainSceneHud::UIMainSceneHud() = default;

UIMainSceneHud::~UIMainSceneHud() { Listen(false); }

void UIMainSceneHud::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIMainSceneHud::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    button_EnmeyPro = ChildOf<engine::Button>(root, "Button_EnmeyPro");
    image_EnmeyPro = ChildOf<engine::Image>(root, "Button_EnmeyPro/Image_EnmeyPro");
    exCom_PropoInfo = ExComParts::Wrap<ExComPropoInfo>(root, "ExCom_PropoInfo");
    image_PlayerHpPro = ChildOf<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpPro");
    image_PlayerHpFrame = ChildOf<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpFrame");
    text_ProCurValue = ChildOf<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProCurValue");
    text_ProMaxValue = ChildOf<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProMaxValue");
    hori_BuffList = ExComParts::ChildRect(root, "Image_PlayerHpBg/BuffList");
    recTrans_BossHp = ExComParts::ChildRect(root, "_BossHp");
    text_BossName = ChildOf<engine::Text>(root, "_BossHp/Text_BossName");
    image_BossHpPro = ChildOf<engine::Image>(root, "_BossHp/Image_BossHpPro");
    text_BossProCurValue = ChildOf<engine::Text>(root, "_BossHp/Text_Header/Text_BossProCurValue");
    text_BossProMaxValue = ChildOf<engine::Text>(root, "_BossHp/Text_Header/Text_BossProMaxValue");
    recTrans_PropBuff = ExComParts::ChildRect(root, "_PropBuff");
    button_PropBuff = ChildOf<engine::Button>(root, "_PropBuff");
    image_PropBuff = ChildOf<engine::Image>(root, "_PropBuff");
    recTrans_Layout = ExComParts::ChildRect(root, "_Layout");
    text_NextwaveNum = ChildOf<engine::Text>(root, "_Layout/Image_NextwaveInfo/HorizontalLayout/Text_NextwaveNum");
    text_MaxwaveNum = ChildOf<engine::Text>(root, "_Layout/Image_NextwaveInfo/HorizontalLayout/Text_MaxwaveNum");
    text_LC_500068 = ChildOf<engine::Text>(root, "_Layout/Image_NextwaveInfo/LC_500068");
    image_Setting = ChildOf<engine::Image>(root, "Button_Setting");
    button_Setting = ChildOf<engine::Button>(root, "Button_Setting");
    exCom_DoubleSpeed = ExComParts::Wrap<ExComDoubleSpeed>(root, "ExCom_DoubleSpeed");
}

void UIMainSceneHud::OnAwake() {
    SetIsAdaptAnchors(true);
    if (recTrans_PropBuff) orPropSize = recTrans_PropBuff->sizeDelta();
    propContent = ExComParts::ChildRect(RootAniTrans(), "Image_PlayerHpBg/BuffList/List_LootBuff/Content");
    friendContent = ExComParts::ChildRect(RootAniTrans(), "Image_PlayerHpBg/BuffList/List_FriendBuff/Content");
    wishContent = ExComParts::ChildRect(RootAniTrans(), "Image_WishBuff/List_WishIcon/Content");
    if (button_EnmeyPro) button_EnmeyPro->onClick().AddListener([this] { OnClickEnemyCDEnd(); });
    if (button_PropBuff) button_PropBuff->onClick().AddListener([this] { OnClickPropBuff(); });
    if (button_Setting) button_Setting->onClick().AddListener([this] { OnClickSetting(); });
    lastTime = -1;
    isCanEndCd = false;
    if (button_EnmeyPro) {
        button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
        ExComParts::Show(button_EnmeyPro, OpenFuncManager::Instance().IsFuncOpen(endCDFuncID));
    }
    if (text_LC_500068) labelText_ = text_LC_500068->text();
    if (text_NextwaveNum) waveChangeAni = AnimationManager::GetAllAnim(text_NextwaveNum->gameObject());
}

void UIMainSceneHud::OnShow(const ShowArgs&) {
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
    if (text_LC_500068) {
        engine::Text* label = text_LC_500068.get();
        label->SetText(labelText_);
        engine::Tweens::TextTo(label, labelText_ + "!!!", 1.0f);
    }
    ResetPropLook();
    ExComParts::Show(recTrans_PropBuff, false);
    propBuffDic.clear();
    RefreshLootCells();

    isCreateStart = false;
    isCanEndCd = false;
    lastTime = -1;
    isFuncEndCd = OpenFuncManager::Instance().IsFuncOpen(endCDFuncID);
    if (button_EnmeyPro) {
        button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
        ExComParts::Show(button_EnmeyPro, isFuncEndCd);
    }

    const auto& stage = MainGameMgr::Instance().CurStageConfig;
    config = stage ? &*stage : nullptr;
    AllEnemyCount = config ? config->TargetNum : 0;
    m_oldHp = 0;

    if (HouseContr* house = House()) SetText(text_ProMaxValue, std::to_string(house->MaxHp()));
    SetText(text_NextwaveNum, "1");
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    if (image_EnmeyPro) image_EnmeyPro->SetFillAmount(1);

    const auto& level = SGameManager::Instance().battleLevelData;
    friendBuffDic = level ? level->friendEffectiveDic : std::map<int, int>{};
    RefreshFriendCells();
    ExComParts::Show(text_LC_500068, true);

    SetHp();
    Listen(true);
    ExComParts::Show(button_Setting, level && level->levelId > LastLevelWithoutSetting);
}

void UIMainSceneHud::OnClose() {
    propBuffDic.clear();
    RefreshLootCells();
    friendBuffDic.clear();
    RefreshFriendCells();
    FillCells(wishCells, wishContent.get(), 0, [](ElementSceneWishBuff&, std::size_t) {});
    m_curBoss = nullptr;
    m_oldBossHp = m_oldBossMaxHp = 0;
    lastTime = -1;
    isCanEndCd = false;
    if (tweenEnemyDownTime) tweenEnemyDownTime->Kill();
    tweenEnemyDownTime.reset();
    if (button_EnmeyPro) button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
    Listen(false);
}

// Every handler goes on and off together, at most once each, so a second show or close
// never leaves a doubled or dangling handler.
void UIMainSceneHud::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (!MsgManager::HasInstance()) return;
    auto& bus = MsgManager::Instance();
    using D = MsgManager::MsgDelegate;
    const std::pair<int, MsgManager::Handler> handlers[] = {
        {BattleMsg::CreateEnemyBicth, D::Bind(this, &UIMainSceneHud::OnEnemyCreate)},
        {BattleMsg::HouseMaxHpChange, D::Bind(this, &UIMainSceneHud::SetMaxHp)},
        {BattleMsg::SelectWarPreBuff, D::Bind(this, &UIMainSceneHud::RefreshWarBuff)},
        {BattleMsg::EnemyBorn, D::Bind(this, &UIMainSceneHud::OnEnemyBorn)},
        {BattleMsg::EnemyDie, D::Bind(this, &UIMainSceneHud::OnEnemyDieForBoss)},
    };
    for (const auto& [msg, handler] : handlers) {
        if (on) bus.Register(msg, handler);
        else bus.UnRegister(msg, handler);
    }
    // Drops are counted only when the station owned a prop at show; the close takes off
    // what the show put on, whatever the station owns by then.
    const auto drops = D::Bind(this, &UIMainSceneHud::OnEnemyDie);
    if (on && !RecyclingManager::Instance().Data().PropLevelDic.empty()) {
        bus.Register(BattleMsg::EnemyDie, drops);
        listenDrops_ = true;
    } else if (!on && listenDrops_) {
        bus.UnRegister(BattleMsg::EnemyDie, drops);
        listenDrops_ = false;
    }
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIMainSceneHud::OnUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIMainSceneHud::OnUpdate);
}

void UIMainSceneHud::OnUpdate() {
    SetHp();
    SetBossHp();
    if (isFuncEndCd) ShowEnemyDownTime();
    if (propCurStayTime > 0) PropUpdate();
}

void UIMainSceneHud::SetHp() {
    HouseContr* house = House();
    if (!house || house->HP() == m_oldHp) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void UIMainSceneHud::SetMaxHp(MsgArgs*) {
    HouseContr* house = House();
    if (!house) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetText(text_ProMaxValue, std::to_string(house->MaxHp()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void UIMainSceneHud::OnEnemyCreate(MsgArgs* args) {
    isCreateStart = true;
    SetText(text_NextwaveNum, std::to_string(std::min(AllEnemyCount, ReadInt(args, 0) + 1)));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    AnimationManager::Restart(waveChangeAni, "waveChange");
}

void UIMainSceneHud::ShowEnemyDownTime() {
    if (!isCreateStart) return;
    const float t = MainBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime;
    const float space = config ? config->SpaceTime : 0;
    if (t >= 0 || lastTime >= 0) {
        lastTime = t;
        SetIsCanEndCd(t >= 0);
        if (image_EnmeyPro) image_EnmeyPro->SetFillAmount(space > 0 ? t / space : 0);
        return;
    }
    if (!button_EnmeyPro) return;
    engine::Transform* tr = button_EnmeyPro->transform();
    if (!(tr->localScale() == engine::Vector3::zero()) && !(tweenEnemyDownTime && tweenEnemyDownTime->IsPlaying()))
        tr->SetLocalScale(engine::Vector3::zero());
}

void UIMainSceneHud::SetIsCanEndCd(bool ok) {
    if (ok == isCanEndCd) return;
    isCanEndCd = ok;
    if (button_EnmeyPro) button_EnmeyPro->SetInteractable(ok);
    if (tweenEnemyDownTime && tweenEnemyDownTime->IsPlaying()) tweenEnemyDownTime->Complete();
    if (ok) {
        const auto& level = SGameManager::Instance().battleLevelData;
        if (level && level->levelId == EarlyWaveGuideLevel && !GuideManager::Instance().IsSaveGuide(EarlyWaveGuide)) {
            SGameManager::Instance().PuseGame(true);
            GuideManager::Instance().StartGuide(EarlyWaveGuide);
            isGuidEndCd = true;
        }
    }
    if (button_EnmeyPro) {
        engine::Transform* tr = button_EnmeyPro->transform();
        const engine::Vector3 end = ok ? engine::Vector3::one() : engine::Vector3::zero();
        engine::Ref<engine::Transform> ref(tr);
        tweenEnemyDownTime = engine::Tweens::Scale(tr, end, ButtonScaleTime);
        tweenEnemyDownTime->OnComplete([ref, end] {
            if (ref) ref->SetLocalScale(end);
        });
    }
    ExComParts::Show(text_LC_500068, !ok);
}

void UIMainSceneHud::OnClickEnemyCDEnd() {
    int shown = 0;
    if (text_NextwaveNum) shown = std::atoi(text_NextwaveNum->text().c_str());
    SDKHelper::Instance().Dot(DotID::MainBattleSpeedUpEnemy, {AllEnemyCount - shown});
    MainBattleEnemyMgr::Instance().SetCDEnd();
    SetIsCanEndCd(false);
    if (isGuidEndCd) SGameManager::Instance().PuseGame(false);
}

void UIMainSceneHud::OnEnemyBorn(MsgArgs* args) {
    CharacterContrBase* enemy = ReadCharacter(args);
    if (!m_curBoss && enemy && ProfileType(enemy) == 0) m_curBoss = enemy;
}

void UIMainSceneHud::OnEnemyDieForBoss(MsgArgs* args) {
    CharacterContrBase* enemy = ReadCharacter(args);
    if (enemy && m_curBoss && m_curBoss.get() == enemy) m_curBoss = nullptr;
}

void UIMainSceneHud::SetBossHp() {
    CharacterContrBase* boss = m_curBoss.get();
    if (!boss) {
        if (recTrans_BossHp && recTrans_BossHp->gameObject()->activeSelf()) ExComParts::Show(recTrans_BossHp, false);
        return;
    }
    if (recTrans_BossHp && !recTrans_BossHp->gameObject()->activeSelf()) {
        ExComParts::Show(recTrans_BossHp, true);
        AnimationManager::Restart(AnimationManager::GetAllAnim(recTrans_BossHp->gameObject()), "");
        if (boss->characterConfig) SetText(text_BossName, Formula::GetLanguage(boss->characterConfig->ID));
    }
    if (boss->HP() == m_oldBossHp && boss->MaxHp() == m_oldBossMaxHp) return;
    SetText(text_BossProCurValue, Formula::FormatNumber(static_cast<double>(boss->HP())));
    SetText(text_BossProMaxValue, Formula::FormatNumber(static_cast<double>(boss->MaxHp())));
    SetFill(image_BossHpPro, static_cast<double>(boss->HP()), static_cast<double>(boss->MaxHp()));
    m_oldBossHp = boss->HP();
    m_oldBossMaxHp = boss->MaxHp();
}

void UIMainSceneHud::RefreshWarBuff(MsgArgs* args) {
    wishBuffList.clear();
    const std::any* a = args ? args->Get(0) : nullptr;
    const std::any* isList = args ? args->Get(1) : nullptr;
    const bool list = isList && std::any_cast<bool>(isList) && *std::any_cast<bool>(isList);
    if (list && a) {
        if (const auto* blocks = std::any_cast<std::vector<DropBlock>>(a)) wishBuffList = *blocks;
    } else if (const auto* block = a ? std::any_cast<DropBlock>(a) : nullptr) {
        wishBuffList.push_back(*block);
    }
    RefreshWishCells();
}

void UIMainSceneHud::OnEnemyDie(MsgArgs* args) {
    CharacterContrBase* enemy = ReadCharacter(args);
    if (!enemy || ProfileType(enemy) == 2) return;
    curPropProb += CommonData::Current().EnemyDiePropProb;
    if (engine::Random::value() > curPropProb) return;
    curPropProb = 0;
    // The chance is spent even while a prop lies; a second one is never shown.
    if (recTrans_PropBuff && recTrans_PropBuff->gameObject()->activeSelf()) return;
    auto& station = RecyclingManager::Instance();
    curPropDrop = station.GetDrop();
    const auto buff = station.BuffIDDic.find(curPropDrop.ID);
    if (curPropDrop.Index == 0 || buff == station.BuffIDDic.end()) return;
    curPropBuff = buff->second;
    if (!recTrans_PropBuff) return;
    if (const PropConfig* row = PropConfig::GetConfigByID(curPropDrop.Index); row && image_PropBuff)
        image_PropBuff->SetSprite(IconSprites::Get(row->Icon));

    engine::Transform* hit = enemy->AttackHitTrans ? enemy->AttackHitTrans.get() : enemy->transform();
    const engine::Vector3 world = hit->position();
    recTrans_PropBuff->SetAnchoredPosition(ToRootLocal(world, true));
    recTrans_PropBuff->SetSizeDelta(orPropSize);
    ExComParts::Show(recTrans_PropBuff, true);
    propTappable_ = false;

    const CommonData& common = CommonData::Current();
    if (world.y <= common.PropDownMaxY) {
        PropLies();
        return;
    }
    const float groundY = engine::Random::Range(common.PropDownPointMinY, common.PropDownPointMaxY);
    const engine::Vector2 ground = ToRootLocal({world.x, groundY, world.z}, true);
    const engine::Vector2 from = recTrans_PropBuff->anchoredPosition();
    const float duration = common.PropDownAniSpeed * std::fabs(from.y - ground.y);
    engine::Tweens::AnchorPos(recTrans_PropBuff.get(), {from.x, ground.y}, duration)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { PropLies(); });
}

void UIMainSceneHud::PropLies() {
    propCurStayTime = CommonData::Current().PropStayMaxTime;
    propTappable_ = true;
    if (!GuideManager::Instance().IsSaveGuide(PropGuide)) GuideManager::Instance().StartGuide(PropGuide);
    isCanPropFlash = true;
}

void UIMainSceneHud::ResetPropLook() {
    AnimationManager::Pause(DotAnims(), "PropFlashIn");
    AnimationManager::Pause(DotAnims(), "PropFlashOut");
    if (image_PropBuff) image_PropBuff->SetColor(White);
    isCanPropFlash = false;
}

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
        isCanPropFlash = false;
    }
}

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
    engine::Transform* icon =
        known != propBuffDic.end() && propContent ? propContent->Find(std::to_string(propId) + "/Image_LootBuffIcon1") : nullptr;
    if (auto* rect = icon ? dynamic_cast<engine::RectTransform*>(icon) : nullptr) {
        target = ToRootLocal(rect->position(), false);
        targetSize = rect->sizeDelta();
    } else if (propContent) {
        const float n = static_cast<float>(propBuffDic.size());
        const engine::Vector2 at = ToRootLocal(propContent->position(), false);
        target = {at.x + propTargetSize.x * n + propTargetSize.x / 2, at.y};
    }
    const engine::Vector2 from = recTrans_PropBuff ? recTrans_PropBuff->anchoredPosition() : target;
    const float duration = CommonData::Current().PropFlyAniSpeed * (target - from).magnitude();
    const auto done = [this, propId, control] {
        ExComParts::Show(recTrans_PropBuff, false);
        OnGetProp(propId, control);
    };
    if (!recTrans_PropBuff) return done();
    engine::RectTransform* prop = recTrans_PropBuff.get();
    const engine::Vector2 startSize = prop->sizeDelta();
    engine::Ref<engine::RectTransform> ref(prop);
    engine::Tweens::To<float>(
        prop, [] { return 0.0f; },
        [ref, startSize, targetSize](float p) {
            if (ref) ref->SetSizeDelta(startSize + (targetSize - startSize) * p);
        },
        1.0f, duration)
        ->SetEase(engine::Ease::OutQuad);
    engine::Tweens::AnchorPos(prop, target, duration)->SetEase(engine::Ease::OutQuad).OnComplete(done);
}

void UIMainSceneHud::OnGetProp(int propId, BuffActionContr* buff) {
    if (exCom_PropoInfo) exCom_PropoInfo->SetExCom(propId, buff, nullptr);
    const auto known = std::find_if(propBuffDic.begin(), propBuffDic.end(), [&](const auto& e) { return e.first == propId; });
    if (known != propBuffDic.end()) ++known->second;
    else propBuffDic.emplace_back(propId, 1);
    RefreshLootCells();
}

// The rows keep one cell per entry under their content node, added from the cell's
// template and dropped from the end.
template <class Cell, class Fill>
void UIMainSceneHud::FillCells(std::vector<std::unique_ptr<Cell>>& cells, engine::RectTransform* content, std::size_t n,
                               Fill fill) {
    while (cells.size() > n) {
        if (auto* root = cells.back()->linkedTrans()) engine::Destroy(root->gameObject());
        cells.pop_back();
    }
    if (!content) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == cells.size()) {
            engine::SceneObject* obj = RsLoadManager::Instance().Get(Cell::AssetsName);
            if (!obj) return;
            auto* rect = engine::RectTransform::Ensure(obj);
            rect->SetParent(content, false);
            cells.push_back(std::make_unique<Cell>(rect));
        }
        fill(*cells[i], i);
    }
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

void UIMainSceneHud::RefreshFriendCells() {
    std::vector<int> ids;
    for (const auto& entry : friendBuffDic) ids.push_back(entry.first);
    FillCells(friendCells, friendContent.get(), ids.size(), [&ids](ElementSceneFriendBuff& cell, std::size_t i) {
        const FriendConfig* bond = FriendConfig::GetConfigByID(ids[i]);
        const BattleBuffConfig* buff = bond ? BattleBuffConfig::GetConfigByID(bond->BuffID) : nullptr;
        if (cell.image_self) cell.image_self->SetSprite(buff ? IconSprites::Get(buff->Icon) : nullptr);
    });
}

void UIMainSceneHud::RefreshWishCells() {
    FillCells(wishCells, wishContent.get(), wishBuffList.size(), [this](ElementSceneWishBuff& cell, std::size_t i) {
        const PreWarBuffConfig* row = PreWarBuffConfig::GetConfigByID(wishBuffList[i].ID);
        std::string icon = row ? row->Icon : std::string();
        if (const auto slash = icon.rfind('/'); slash != std::string::npos) icon = icon.substr(slash + 1);
        if (cell.img_WishIcon) cell.img_WishIcon->SetSprite(row ? IconSprites::Get(icon) : nullptr);
    });
}

void UIMainSceneHud::OnClickSetting() { UIManager::Instance().Show(SettingPath); }

engine::Vector2 UIMainSceneHud::ToRootLocal(engine::Vector3 world, bool fromScene) const {
    engine::Transform* root = RootTrans();
    if (!root) return {};
    engine::Camera* ui = UIManager::Instance().UICam.get();
    engine::Vector3 onCanvas = world;
    if (fromScene) onCanvas = EngineTools::World2UIPos(world, SGameManager::Instance().SceneCamera(), ui, root);
    const engine::Vector3 local = root->InverseTransformPoint(onCanvas);
    return {local.x, local.y};
}
