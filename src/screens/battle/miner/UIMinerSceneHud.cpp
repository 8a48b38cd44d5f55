#include "screens/battle/miner/UIMinerSceneHud.h"

#include <algorithm>

#include "battle/BattleHouseManager.h"
#include "battle/CharacterContrBase.h"
#include "battle/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/BattleBuffConfig.h"
#include "config/CharacterActionConfig.h"
#include "config/FriendConfig.h"
#include "data/IconSprites.h"
#include "engine/anim/Tweens.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "screens/battle/ElementSceneFriendBuff.h"
#include "screens/battle/ExComDoubleSpeed.h"
#include "ui/ExComParts.h"
#include "ui/UIHud.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

CharacterContrBase* ReadCharacter(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    if (!a) return nullptr;
    if (const auto* r = std::any_cast<engine::Ref<CharacterContrBase>>(a)) return r->get();
    return nullptr;
}

int ReadInt(MsgArgs* args, int i) {
    const std::any* a = args ? args->Get(i) : nullptr;
    const int* v = a ? std::any_cast<int>(a) : nullptr;
    return v ? *v : 0;
}

HouseContr* House() { return BattleHouseManager::Instance().Contr(); }

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetFill(const engine::Ref<engine::Image>& i, double part, double whole) {
    if (i) i->SetFillAmount(whole > 0 ? static_cast<float>(part / whole) : 0.0f);
}

template <class T>
engine::Ref<T> ChildOf(engine::Transform* root, const std::string& path) {
    return engine::Ref<T>(ExComParts::Child<T>(root, path));
}

}  // namespace

float UIMinerSceneHud::ExpProgress::fill() const {
    if (target <= 0) return 1;
    return std::min(1.0f, static_cast<float>(value) / static_cast<float>(target));
}

UIMinerSceneHud::ExpProgress UIMinerSceneHud::ExpBar(int curExp, int taken, const std::vector<int>& thresholds) {
    const int n = static_cast<int>(thresholds.size());
    if (n == 0) return {};
    // A run may have taken more choices than the stage now lists: the last step stays.
    const int k = std::clamp(taken, 0, n);
    const int prev = k >= 1 ? thresholds[static_cast<std::size_t>(k - 1)] : 0;
    const int idx = std::min(k, n - 1);
    if (k > n - 1) return {prev, prev, idx + 1};
    return {curExp - prev, thresholds[static_cast<std::size_t>(idx)] - prev, idx + 1};
}

int UIMinerSceneHud::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

UIMinerSceneHud::UIMinerSceneHud() = default;

UIMinerSceneHud::~UIMinerSceneHud() { Listen(false); }

void UIMinerSceneHud::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMinerSceneHud::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    image_PlayerHpPro = ChildOf<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpPro");
    image_PlayerHpFrame = ChildOf<engine::Image>(root, "Image_PlayerHpBg/Image_PlayerHpFrame");
    text_ProCurValue = ChildOf<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProCurValue");
    text_ProMaxValue = ChildOf<engine::Text>(root, "Image_PlayerHpBg/Text_Header/Text_ProMaxValue");
    recTrans_BossHp = ExComParts::ChildRect(root, "_BossHp");
    text_BossName = ChildOf<engine::Text>(root, "_BossHp/Text_BossName");
    image_BossHpPro = ChildOf<engine::Image>(root, "_BossHp/Image_BossHpPro");
    text_BossProCurValue = ChildOf<engine::Text>(root, "_BossHp/Text_Header/Text_BossProCurValue");
    text_BossProMaxValue = ChildOf<engine::Text>(root, "_BossHp/Text_Header/Text_BossProMaxValue");
    text_NextwaveNum = ChildOf<engine::Text>(root, "Image_NextwaveInfo/HorizontalLayout/Text_NextwaveNum");
    text_MaxwaveNum = ChildOf<engine::Text>(root, "Image_NextwaveInfo/HorizontalLayout/Text_MaxwaveNum");
    text_LC_500068 = ChildOf<engine::Text>(root, "Image_NextwaveInfo/LC_500068");
    recTrans_ExpParent = ExComParts::ChildRect(root, "_ExpParent");
    image_ExpPro = ChildOf<engine::Image>(root, "_ExpParent/ExpPro");
    text_CurBuffNum = ChildOf<engine::Text>(root, "_ExpParent/Bar/Text_CurBuffNum");
    text_LC_521063 = ChildOf<engine::Text>(root, "LC_521063");
    text_TargetExp = ChildOf<engine::Text>(root, "LC_521063/Text_TargetExp");
    loop_List_FriendBuff = ExComParts::ChildRect(root, "List_FriendBuff");
    recTrans_CurTower = ExComParts::ChildRect(root, "_CurTower");
    text_CurStage = ChildOf<engine::Text>(root, "_CurTower/Text_CurStage");
    recTrans_Level = ExComParts::ChildRect(root, "_Level");
    text_CurStage2 = ChildOf<engine::Text>(root, "_Level/Text_CurStage2");
    image_Setting = ChildOf<engine::Image>(root, "Button_Setting");
    button_Setting = ChildOf<engine::Button>(root, "Button_Setting");
    exCom_DoubleSpeed = ExComParts::Wrap<ExComDoubleSpeed>(root, "ExCom_DoubleSpeed");
}

void UIMinerSceneHud::OnAwake() {
    SetIsAdaptAnchors(true);
    if (text_NextwaveNum) waveChangeAni = AnimationManager::GetAllAnim(text_NextwaveNum->gameObject());
    if (text_LC_500068) labelText_ = text_LC_500068->text();
    if (button_Setting) button_Setting->onClick().AddListener([this] { OnClickSetting(); });
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
}

void UIMinerSceneHud::OnShow(const ShowArgs&) {
    if (text_LC_500068) {
        engine::Text* label = text_LC_500068.get();
        label->SetText(labelText_);
        engine::Tweens::TextTo(label, labelText_ + "!!!", 1.0f);
    }
    config = MinerGameMgr::Instance().CurMinerConfig;
    AllEnemyCount = config ? config->MaxWave : 0;
    m_oldHp = 0;
    if (HouseContr* house = House()) SetText(text_ProMaxValue, std::to_string(house->MaxHp()));

    // A continued run resumes at its saved wave.
    const int wave = MinerBattleEnemyMgr::Instance().CurWave + 1;
    SetText(text_NextwaveNum, std::to_string(wave));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    SetText(text_CurStage, config ? Formula::GetLanguage(config->StageName) : std::string());
    SetText(text_CurStage2, Formula::FormatLanguage(WaveCaption, wave));

    ExComParts::Show(text_LC_500068, true);
    const auto& level = SGameManager::Instance().battleLevelData;
    friendBuffDic = level ? level->friendEffectiveDic : std::map<int, int>{};
    RefreshFriendCells();
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
    SetHp();
    RefreshExpPro();
    Listen(true);
    AnimationManager::Restart(DotAnims(), "bo");
}

void UIMinerSceneHud::OnClose() {
    friendBuffDic.clear();
    RefreshFriendCells();
    m_curBoss = nullptr;
    m_oldBossHp = m_oldBossMaxHp = 0;
    Listen(false);
}

// Every handler goes on and off together, at most once each, so a second show or close
// never leaves a doubled or dangling handler.
void UIMinerSceneHud::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (MsgManager::HasInstance()) {
        auto& bus = MsgManager::Instance();
        using D = MsgManager::MsgDelegate;
        const std::pair<int, MsgManager::Handler> handlers[] = {
            {BattleMsg::CreateEnemyBicth, D::Bind(this, &UIMinerSceneHud::OnEnemyCreateBicth)},
            {BattleMsg::HouseMaxHpChange, D::Bind(this, &UIMinerSceneHud::SetMaxHp)},
            {BattleMsg::EnemyBorn, D::Bind(this, &UIMinerSceneHud::OnEnemyBorn)},
            {BattleMsg::EnemyDie, D::Bind(this, &UIMinerSceneHud::OnEnemyDie)},
            {BattleMsg::MinerSelectedBuff, D::Bind(this, &UIMinerSceneHud::RefreshExpPro)},
        };
        for (const auto& [msg, handler] : handlers) {
            if (on) bus.Register(msg, handler);
            else bus.UnRegister(msg, handler);
        }
    }
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIMinerSceneHud::OnUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIMinerSceneHud::OnUpdate);
}

void UIMinerSceneHud::OnUpdate() {
    SetHp();
    SetBossHp();
}

void UIMinerSceneHud::SetHp() {
    HouseContr* house = House();
    if (!house || house->HP() == m_oldHp) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void UIMinerSceneHud::SetMaxHp(MsgArgs*) {
    HouseContr* house = House();
    if (!house) return;
    SetText(text_ProCurValue, std::to_string(house->HP()));
    SetText(text_ProMaxValue, std::to_string(house->MaxHp()));
    SetFill(image_PlayerHpPro, static_cast<double>(house->HP()), static_cast<double>(house->MaxHp()));
    m_oldHp = house->HP();
}

void UIMinerSceneHud::OnEnemyCreateBicth(MsgArgs* args) {
    const int n = ReadInt(args, 0);
    // The move past the last wave leaves the last one shown.
    if (n >= AllEnemyCount) return;
    SetText(text_NextwaveNum, std::to_string(n + 1));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    AnimationManager::Restart(waveChangeAni, "waveChange");
    SetText(text_CurStage2, Formula::FormatLanguage(WaveCaption, n + 1));
    AnimationManager::Restart(DotAnims(), "bo");
}

void UIMinerSceneHud::OnEnemyBorn(MsgArgs* args) {
    CharacterContrBase* enemy = ReadCharacter(args);
    if (!m_curBoss && enemy && enemy->characterConfig && enemy->characterConfig->Type == 0) m_curBoss = enemy;
}

void UIMinerSceneHud::OnEnemyDie(MsgArgs* args) {
    // The enemy side has already added the kill's experience.
    RefreshExpPro();
    CharacterContrBase* enemy = ReadCharacter(args);
    if (enemy && m_curBoss && m_curBoss.get() == enemy) m_curBoss = nullptr;
}

void UIMinerSceneHud::SetBossHp() {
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

void UIMinerSceneHud::RefreshExpPro(MsgArgs*) {
    const auto& run = MinerGameMgr::Instance().battleData;
    const ExpProgress bar = ExpBar(run ? run->CurExp : 0, run ? run->SeletectBuffCount : 0,
                                   config ? config->AllExpList : std::vector<int>{});
    if (image_ExpPro) image_ExpPro->SetFillAmount(bar.fill());
    SetText(text_TargetExp, std::to_string(bar.value) + "/" + std::to_string(bar.target));
    SetText(text_CurBuffNum, std::to_string(bar.choice));
}

// One cell per bond under the list's content node, added from the cell's template and
// dropped from the end.
void UIMinerSceneHud::RefreshFriendCells() {
    engine::RectTransform* content = ExComParts::ChildRect(loop_List_FriendBuff.get(), "Content");
    const std::size_t n = friendBuffDic.size();
    while (friendCells.size() > n) {
        if (auto* cell = friendCells.back()->linkedTrans()) engine::Destroy(cell->gameObject());
        friendCells.pop_back();
    }
    if (!content) return;
    std::size_t i = 0;
    for (const auto& [bondId, level] : friendBuffDic) {
        if (i == friendCells.size()) {
            engine::SceneObject* obj = RsLoadManager::Instance().Get(ElementSceneFriendBuff::AssetsName);
            if (!obj) return;
            auto* rect = engine::RectTransform::Ensure(obj);
            rect->SetParent(content, false);
            friendCells.push_back(std::make_unique<ElementSceneFriendBuff>(rect));
        }
        const FriendConfig* bond = FriendConfig::GetConfigByID(bondId);
        const BattleBuffConfig* buff = bond ? BattleBuffConfig::GetConfigByID(bond->BuffID) : nullptr;
        if (auto& image = friendCells[i]->image_self) image->SetSprite(buff ? IconSprites::Get(buff->Icon) : nullptr);
        ++i;
    }
}

void UIMinerSceneHud::OnClickSetting() { UIHud::OpenScreen(SettingPath); }
