/*
 * Pays extra coins for enemy deaths and shows each payment as a coin flying on the scene canvas.
 * Starting the step registers a handler for `EnemyDie`, prepares the coin pool and ends at once;
 * the handler keeps working until the step is stopped. Each death takes an object from the pool,
 * credits the amount and plays the effects. The coin is then released by its tween or by a timer,
 * whichever comes first.
 */
#include "battle/skills/FlyCoinSkillData.h"

#include <cmath>
#include <memory>

#include "battle/BattleAudio.h"
#include "battle/level/BattlePaths.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/NumberText.h"
#include "engine/ui/Text.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/AnimationManager.h"

namespace {

/// One coin on screen; its two release paths share it, so only the first releases.
struct FlyingCoin {
    engine::Ref<engine::SceneObject> obj;
    bool released = false;
    // The flag stops the later path from releasing an object that could already be back in use;
    // the reference covers one destroyed elsewhere.
    void Release() {
        if (released) return;
        released = true;
        if (engine::SceneObject* o = obj.get(); o && !o->IsPendingDestroy()) RsLoadManagerSystem::Destroy(o);
    }
};

}  // namespace

std::shared_ptr<BattleSkillActionInterface> FlyCoinSkillData::GetAction() { return FlyCoinSkillAction::GetAction(this); }

void FlyCoinSkillData::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const FlyCoinSkillData&>(master);
    const float up = UpRota * static_cast<float>(CurLevel);
    // The coefficient is rebuilt from the master, while the text shows the growth alone: `UpRota`
    // 0.05 at level 2 adds 0.1 and shows "10".
    if (UpRota > 0) AddCoinCoefficient = m.AddCoinCoefficient + up;
    if (UpLanguageID >= 1) AddUpDes(engine::NumberText::Fixed(up * 100, 0));
}

void FlyCoinSkillData::OnChangePath() { AddCoinPath = BattlePaths::WithoutTemplateExtension(AddCoinPath); }

// Scales the level's coin reward: 200 coins with a coefficient of 0.15 give 30. A missing reward
// table, a missing coin entry or an amount of zero or less gives 0.
long long FlyCoinSkillAction::CoinAmount() const {
    const auto* reward = SGameManager::Instance().Reward();
    if (!reward) return 0;
    const auto it = reward->find(FlyCoinSkillData::CoinItem);
    if (it == reward->end() || it->second <= 0) return 0;
    return CharacterContrBase::Round(static_cast<float>(it->second) * data->AddCoinCoefficient);
}

void FlyCoinSkillAction::RealizationElement() {
    MsgManager& bus = MsgManager::Instance();
    // Unregistered first, so a repeated start does not pay twice for one death.
    bus.UnRegister(BattleMsg::EnemyDie, DieHandler());
    bus.Register(BattleMsg::EnemyDie, DieHandler());
    SGameManager::Instance().CreatePool(data->AddCoinPath, FlyCoinSkillData::PoolMax);
    RealizationElementEnd();
}

void FlyCoinSkillAction::OnEnemyDie(MsgArgs* args) {
    // Without arguments the reference stays empty and the coin keeps the position it came with.
    const auto dead = args ? args->Get<engine::Ref<CharacterContrBase>>(0) : engine::Ref<CharacterContrBase>{};
    engine::SceneObject* obj = RsLoadManager::Instance().Get(data->AddCoinPath);
    if (!obj) return;
    SGameManager& game = SGameManager::Instance();
    // Switched off and on so that an object that arrives already active still goes through
    // activation again.
    obj->SetActive(false);
    obj->SetActive(true);
    obj->transform()->SetParent(game.SceneCanvas(), true);
    if (const CharacterContrBase* enemy = dead.get()) obj->transform()->SetPosition(enemy->transform()->position());
    obj->transform()->SetLocalScale(engine::Vector3::one());
    if (engine::Transform* effect = obj->transform()->Find(FlyCoinSkillData::EffectChild)) {
        effect->gameObject()->SetActive(true);
        if (auto* particles = effect->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
    }

    // Shared by the tween and timer callbacks, so the released flag outlives this call and both
    // see the same one.
    auto coin = std::make_shared<FlyingCoin>();
    coin->obj = obj;
    AnimationManager::Restart(AnimationManager::GetAllAnim(obj), FlyCoinSkillData::TweenId, [coin] { coin->Release(); });
    const long long amount = CoinAmount();
    // Credited at the death itself, not when the coin finishes its flight.
    game.AddExtraCoin(static_cast<int>(amount));
    if (engine::Transform* label = obj->transform()->Find(FlyCoinSkillData::TextChild))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            text->SetText(Formula::FormatNumber(static_cast<double>(amount)));
    // Releases the coin even if its tween never completes.
    TimeTools::DelayPlayFunction(FlyCoinSkillData::CoinLife, [coin] { coin->Release(); }, true);
    BattleAudio::PlaySE(FlyCoinSkillData::Sound, false, true, 1);
}

// Ends the payments: from here on, deaths no longer reach this action.
void FlyCoinSkillAction::OnStop(bool) { MsgManager::Instance().UnRegister(BattleMsg::EnemyDie, DieHandler()); }
