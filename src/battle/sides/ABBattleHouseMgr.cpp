/*
 * Sets up and runs the player's house in a battle: its character, the fitments it has unlocked,
 * its floors, its red flash when hit and its loss. `Install` finds the scene nodes, makes the
 * character, shows the fitments and registers for messages. The character gets its HP and buffs
 * later, when `SceneReadyEnd` arrives. Fitments are kept twice, by floor for hiding and moving and
 * as a flat sprite list for the flash. `Uninstall` stops the flash, drops those lists and ends the
 * listening.
 */
#include "battle/sides/ABBattleHouseMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "config/ComBuffTP.h"
#include "config/HouseConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

namespace {

// Length of each half of the flash: red is reached after 0.2 s and white again after 0.4 s.
constexpr float FlashSeconds = 0.2f;
constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color White{1, 1, 1, 1};
/// Houses above this level stand one unit further right.
constexpr int ShiftedHouseLevel = 40;

/// The storey in a fitment's name "word_<floor>[_more]"; empty when the second piece is
/// missing or not a whole number.
std::optional<int> FloorOfName(std::string_view name) {
    const auto first = name.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view piece = name.substr(first + 1);
    // Without a second underscore `find` gives `npos` and the rest of the name is kept. "Wall_12"
    // yields 12 and "Wall_3_left" yields 3.
    piece = piece.substr(0, piece.find('_'));
    int floor = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), floor);
    // The parser must consume the whole piece: "Wall_3b" stops at the b and is refused, and
    // "Wall_" has no digits at all.
    if (ec != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return floor;
}

/// Every active transform under `root`, depth first, parents before children.
void CollectActive(engine::Transform* root, std::vector<engine::Ref<engine::Transform>>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        // An inactive child drops out with its whole subtree, even when nodes below it are active
        // themselves. `root` is neither tested nor listed.
        if (!child->gameObject()->IsActiveSelf()) continue;
        out.emplace_back(child);
        CollectActive(child, out);
    }
}

engine::Transform* FindInScene(std::string_view path) {
    engine::Transform* scene = SGameManager::Instance().SceneRoot();
    return scene ? scene->Find(path) : nullptr;
}

}  // namespace

// Built afresh at each use from the same object and method, so the handler passed to `UnRegister`
// corresponds to the one registered.
MsgManager::Handler ABBattleHouseMgr::SceneReadyHandler() {
    return MsgManager::MsgDelegate::Bind(this, &ABBattleHouseMgr::OnSceneReadyMsg);
}
MsgManager::Handler ABBattleHouseMgr::GameEndHandler() {
    return MsgManager::MsgDelegate::Bind(this, &ABBattleHouseMgr::OnGameEnd);
}

std::shared_ptr<BattleLevelData> ABBattleHouseMgr::Description() { return SGameManager::Instance().battleLevelData; }

int ABBattleHouseMgr::HouseLevel() {
    const auto data = Description();
    if (!data || !data->houseData) return 0;
    // The lower of the two counts: a current level of 45 with a maximum of 40 gives 40. Without
    // house data the level is 0, and no fitment is shown.
    return std::min(data->houseData->maxHouseLevel, data->houseData->curHouseLevel);
}

std::int64_t ABBattleHouseMgr::HouseHp() {
    const auto data = Description();
    return data && data->houseData ? data->houseData->curHouseHp : 0;
}

std::int64_t ABBattleHouseMgr::BuffedHouseHp(std::int64_t h) {
    const float share = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::DOUBLE_HOUSE_HP));
    // Only the extra passes through float, so `h` itself stays exact. 1000 HP with a share of 0.25
    // gives 1250. In the default rounding mode halves go to the even number: 10 HP gives an extra
    // of 2.5, rounded to 2, so 12.
    return h + static_cast<std::int64_t>(std::nearbyint(static_cast<float>(h) * share));
}

int ABBattleHouseMgr::HouseDefensiveMin(const CommonData& common) const { return common.MainHouseDefensiveMin; }

void ABBattleHouseMgr::Install() {
    houseSpriteRenderer.clear();
    // Set back for each battle, otherwise a house lost earlier would make `HouseDie` ignore the
    // next loss.
    houseDead_ = false;
    engine::Transform* root = FindInScene("@House/HouseRoot");
    engine::Transform* holder = FindInScene("@House/HouseContr");
    HouseRoot = root;
    HouseHpPivot = FindInScene("@House/HpPivot");

    // The scene releases the house character; without a scene there is none to make.
    Contr = holder ? RsLoadManager::Instance().Get<HouseContr>(HousePrefabPath) : nullptr;
    if (Contr) {
        Contr->DefensiveMin = HouseDefensiveMin(CommonData::Current());
        engine::Transform* t = Contr->transform();
        t->SetParent(holder);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
    }

    const int level = HouseLevel();
    const auto data = Description();
    // `MaxFloor` is counted down by `DelFloorNum` as floors fall, while `orgMaxFloor` keeps the
    // number at the start for `GetMaxShowFloor`.
    MaxFloor = orgMaxFloor = data && data->houseData ? data->houseData->curHouseMaxFloor : 0;

    engine::Transform* house = root ? root->Find("Node_House") : nullptr;
    if (engine::Transform* seats = house ? house->Find("PlayerPosRoot") : nullptr) CollectActive(seats, PlayerPosList);
    BuildRoot = house ? house->Find("Node_BuildingScene") : nullptr;
    ShowFitments(level);

    // Has to follow the reset of the local position above, which would undo the shift. Level 40
    // stays in place and level 41 moves.
    if (Contr && level > ShiftedHouseLevel) {
        engine::Transform* t = Contr->transform();
        t->SetPosition(t->position() + engine::Vector3{1, 0, 0});
    }
    // The flag keeps a second `Install` without an `Uninstall` between from registering the
    // handlers twice.
    if (!listening_) {
        MsgManager::Instance().Register(BattleMsg::SceneReadyEnd, SceneReadyHandler());
        MsgManager::Instance().Register(BattleMsg::EndGame, GameEndHandler());
        listening_ = true;
    }
}

void ABBattleHouseMgr::ShowFitments(int houseLevel) {
    if (!BuildRoot) return;
    // Everything is hidden first, so the scene's saved state does not matter and what shows
    // depends on the level alone.
    for (int i = 0; i < BuildRoot->childCount(); ++i) BuildRoot->GetChild(i)->gameObject()->SetActive(false);
    for (int id = 1; id <= houseLevel; ++id) {
        const HouseConfig* row = HouseConfig::GetConfigByID(id);
        if (!row || row->FitmentUnlock.empty()) continue;
        engine::Transform* fitment = BuildRoot->Find(row->FitmentUnlock);
        if (!fitment) {
            Log::Error(std::string(MissingFitmentError) + row->FitmentUnlock, LogColor::red);
            continue;
        }
        fitment->gameObject()->SetActive(true);
        const std::optional<int> floor = FloorOfName(fitment->gameObject()->name());
        // A fitment without a floor number is still shown and still flashes, but floor operations
        // such as `SetFloorActive` do not reach it.
        if (!floor) {
            Log::Error("策划检查：房屋配件 " + row->FitmentUnlock + " 的名字没有楼层号", LogColor::red);
        } else {
            m_FloorAllFitment[*floor].emplace_back(fitment);
        }
        // The lowest unlocked id with a sprite comes first in this list and so becomes the lead
        // that the flash animates.
        if (auto* sprite = fitment->gameObject()->GetComponent<engine::SpriteRenderer>())
            houseSpriteRenderer.emplace_back(sprite);
    }
}

void ABBattleHouseMgr::OnSceneReadyEnd(MsgArgs*) {
    const std::int64_t maxHp = BuffedHouseHp(HouseHp());
    // The house starts at full HP. The character gets its attributes before the buffs are added,
    // and the refresh comes last so that it finds them in place.
    IniteHouse(maxHp, maxHp);
    ApplyHouseBuffs();
    if (Contr) Contr->FirstBuffRefresh(true);
}

void ABBattleHouseMgr::IniteHouse(std::int64_t hp, std::int64_t maxHp) {
    if (!Contr) return;
    const auto data = Description();
    CharAttr attr;
    attr.HP = hp;
    attr.MaxHP = maxHp;
    Contr->Inite(data ? data->levelId : 0, attr, CharacterTP::House, CampTP::Player, HouseLevel(), 1);
}

void ABBattleHouseMgr::ApplyHouseBuffs() {
    if (!Contr) return;
    for (const auto& [buffId, level] : HouseBridsBuffDic) Contr->AddBuff(buffId, level, nullptr, -1);
}

// Searches from the top floor down and takes the first one whose first fitment is active. One
// fitment is enough because `SetFloorActive` switches a floor as a whole. With three floors and
// the third hidden the result is 2; when no floor qualifies it is `orgMaxFloor`, not 0.
int ABBattleHouseMgr::GetMaxShowFloor() {
    if (orgMaxFloor < 1) return orgMaxFloor;
    for (int floor = orgMaxFloor; floor >= 1; --floor) {
        auto it = m_FloorAllFitment.find(floor);
        if (it == m_FloorAllFitment.end() || it->second.empty()) continue;
        const auto& first = it->second.front();
        if (first && first->gameObject()->IsActiveSelf()) return floor;
    }
    return orgMaxFloor;
}

engine::Transform* ABBattleHouseMgr::GetFloorTrans(int aFloor) {
    return BuildRoot ? BuildRoot->Find("Floor_" + std::to_string(aFloor)) : nullptr;
}

// The floor table holds the fitments directly, so they can still be found by floor number after
// they have moved to another parent.
void ABBattleHouseMgr::SetFloorParent(engine::Transform* parent, int aFloor) {
    auto it = m_FloorAllFitment.find(aFloor);
    if (it == m_FloorAllFitment.end()) return;
    for (const auto& f : it->second)
        if (f) f->SetParent(parent, true);
}

void ABBattleHouseMgr::SetFloorActive(int aFloor, bool isActive) {
    auto it = m_FloorAllFitment.find(aFloor);
    if (it == m_FloorAllFitment.end()) return;
    for (const auto& f : it->second)
        if (f) f->gameObject()->SetActive(isActive);
}

// A house that starts with three floors is lost at the third call. The loss is reported through
// the house manager rather than by calling this object's `HouseDie`.
void ABBattleHouseMgr::DelFloorNum() {
    --MaxFloor;
    if (MaxFloor <= 0) BattleHouseManager::Instance().HouseDie(Contr.get());
}

void ABBattleHouseMgr::HouseDie(HouseContr*) {
    SGameManager& game = SGameManager::Instance();
    // A loss outside a running battle is ignored without setting the flag. Inside one, the flag is
    // set before `EndBattle`, so a handler that reports the house dead again cannot end the battle
    // twice.
    if (houseDead_ || !game.GameIsStart) return;
    houseDead_ = true;
    game.EndBattle(false);
    AfterHouseLost();
}

void ABBattleHouseMgr::AfterHouseLost() {
    // The local shared pointer keeps the description alive even if `onFail` leads to the battle
    // being uninstalled.
    if (const auto data = Description(); data && data->onFail) data->onFail(*data);
}

// Runs at each tween step, so a single animated sprite drives the whole house. The loop starts at
// 1 because entry 0 is the source.
void ABBattleHouseMgr::CopyFlashColour() {
    if (!SGameManager::Instance().GameIsStart || houseSpriteRenderer.empty() || !houseSpriteRenderer.front()) return;
    const engine::Color c = houseSpriteRenderer.front()->color();
    for (std::size_t i = 1; i < houseSpriteRenderer.size(); ++i)
        if (houseSpriteRenderer[i]) houseSpriteRenderer[i]->SetColor(c);
}

void ABBattleHouseMgr::RedSprite() {
    if (!SGameManager::Instance().GameIsStart || houseSpriteRenderer.empty()) return;
    engine::SpriteRenderer* lead = houseSpriteRenderer.front().get();
    if (!lead) return;
    // Later hits rewind the two existing tweens instead of adding new ones, which is why both are
    // kept after their end. A hit in mid-flash starts again from the red half.
    if (redtween) {
        redtween->Restart();
        if (whitetween) whitetween->Restart();
        return;
    }
    const auto get = [lead] { return lead->color(); };
    const auto set = [lead](engine::Color c) { lead->SetColor(c); };
    redtween = engine::Tweens::To<engine::Color>(lead, get, set, Red, FlashSeconds);
    redtween->SetKeepAfterEnd(true).OnUpdate([this] { CopyFlashColour(); });
    if (whitetween) return;
    whitetween = engine::Tweens::To<engine::Color>(lead, get, set, White, FlashSeconds);
    // The delay equals the red half's length, so white begins as red ends. The completion step
    // then sets every live sprite to exact white, whatever the last copied colour was.
    whitetween->SetDelay(FlashSeconds).SetKeepAfterEnd(true).OnUpdate([this] { CopyFlashColour(); }).OnComplete([this] {
        if (!SGameManager::Instance().GameIsStart) return;
        for (const auto& r : houseSpriteRenderer)
            if (r) r->SetColor(White);
    });
}

void ABBattleHouseMgr::Uninstall() {
    // The tweens' callbacks hold this object and a plain pointer to the lead sprite, so they are
    // killed by that sprite before the list that leads to it is cleared.
    if (!houseSpriteRenderer.empty() && houseSpriteRenderer.front())
        engine::TweenManager::Kill(houseSpriteRenderer.front().get(), false);
    redtween = nullptr;
    whitetween = nullptr;
    houseSpriteRenderer.clear();
    m_FloorAllFitment.clear();
    if (listening_) {
        MsgManager::Instance().UnRegister(BattleMsg::SceneReadyEnd, SceneReadyHandler());
        MsgManager::Instance().UnRegister(BattleMsg::EndGame, GameEndHandler());
        listening_ = false;
    }
    PlayerPosList.clear();
    HouseBridsBuffDic.clear();
    HouseRoot = nullptr;
}
