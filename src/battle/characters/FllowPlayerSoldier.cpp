/*
 * Ties a soldier character to the role it accompanies by listening to the role's catch-all event.
 * OnRoleEvent is the hub: an initialisation event, or a DieBack once following has begun, runs
 * OnInite, which builds the soldier from its table rows. That same event and the later ones then
 * go on to the soldier with a shifted id. Awake has to find the role first, because without it
 * nothing subscribes.
 */
#include "battle/characters/FllowPlayerSoldier.h"

#include <string>

#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/PlayerContr.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"

void FllowPlayerSoldier::Awake() {
    // The search begins at the parent, not at this object, and stops at the first PlayerContr; a
    // role set by the template skips it.
    for (engine::Transform* t = transform()->parent(); t && !ParentContr; t = t->parent())
        ParentContr = t->gameObject()->GetComponent<PlayerContr>();
    if (!SelfContr) SelfContr = gameObject()->GetComponent<CharacterActionControl>();
    if (!SelfAni && SelfContr) SelfAni = SelfContr->SkAni();
    // The catch-all handler, which a role's initialisation keeps: a handler by id would be
    // cleared by the very initialisation it waits for.
    if (PlayerContr* role = ParentContr.get()) role->AllActionEvent.Add(this, &FllowPlayerSoldier::OnRoleEvent);
}

void FllowPlayerSoldier::OnDestroy() {
    if (PlayerContr* role = ParentContr.get()) role->AllActionEvent.Remove(this, &FllowPlayerSoldier::OnRoleEvent);
}

// DieBack starts the soldier again only while it is following, so it has no effect before the
// role's first initialisation event.
void FllowPlayerSoldier::OnRoleEvent(int id, const CharacterContrBase::EventArgs& args) {
    if (id == static_cast<int>(CharacterEventTP::Inite) ||
        (following_ && id == static_cast<int>(CharacterEventTP::DieBack)))
        OnInite(id, args);
    // Also the event that started the soldier: its behaviours may wait for it.
    if (following_) OnBroadcastListening(id, args);
}

void FllowPlayerSoldier::OnInite(int, const CharacterContrBase::EventArgs&) {
    CharacterActionControl* soldier = SelfContr.get();
    PlayerContr* role = ParentContr.get();
    if (!soldier || !role) return;
    // Set before the table lookups, so events are relayed even when a row is missing and the
    // soldier is not initialised here.
    following_ = true;
    const SoldierConfig* row = Formula::GetConfig(Configs::SoldierConfigDict(), SoldierID);
    const CharacterActionConfig* action =
        row ? Formula::GetConfig(Configs::CharacterActionConfigDict(), row->Action) : nullptr;
    if (!action) return;
    soldier->gameObject()->SetName("PlayerSoldier" + std::to_string(soldier->gameObject()->GetInstanceID()));
    // Current and maximum HP both start at the row's Hp; the move speed is drawn anew at each
    // initialisation from the action row's range.
    const CharAttr attr(row->Hp, row->Hp, row->Attack, engine::Random::Range(action->MoveSpeedMin, action->MoveSpeedMax),
                        0, 0, 0);
    soldier->Inite(CharacterActionBaseStruct{row->ID, row->SoldierLv, row->Action, row->SoldierType}, attr,
                   CharacterTP::PlayerCall, CampTP::Player, role->Level(), role->Star());
    if (const auto* buffs = BattlePlayerManager::Instance().PlayerBridsBuffDic())
        for (const auto& [buffId, level] : *buffs) soldier->AddBuff(buffId, level, nullptr, -1);
}

void FllowPlayerSoldier::OnBroadcastListening(int id, const CharacterContrBase::EventArgs& args) {
    // An event with id 5 reaches the soldier as 1005, which keeps it apart from the soldier's own
    // event 5.
    if (CharacterActionControl* soldier = SelfContr.get()) soldier->BroadcastListening(id + RelayOffset, args);
}

void FllowPlayerSoldier::Register() {
    engine::ComponentRegistry::Register<FllowPlayerSoldier>(
        TypeName, [](FllowPlayerSoldier& f, const nlohmann::json& j, const engine::TemplateContext& ctx) {
            f.SoldierID = j.value("SoldierID", f.SoldierID);
            // An absent key gives null and leaves the reference untouched, so that Awake's own
            // search can fill it.
            const auto node = [&](const char* key) -> engine::SceneObject* {
                return j.contains(key) ? ctx.FindNode(j.value(key, std::string())) : nullptr;
            };
            if (engine::SceneObject* o = node("ParentContr")) f.ParentContr = o->GetComponent<PlayerContr>();
            if (engine::SceneObject* o = node("SelfContr")) f.SelfContr = o->GetComponent<CharacterActionControl>();
            if (engine::SceneObject* o = node("SelfAni")) f.SelfAni = o->GetComponent<engine::SkeletonPlayer>();
        });
}
