#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CallbackList.h"
#include "battle/CampTP.h"
#include "battle/characters/CharAttr.h"
#include "battle/CharacterEventTP.h"
#include "battle/CharacterState.h"
#include "battle/CharacterTP.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/behaviours/CharacterActionDataManager.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/skills/BattleSkillControl.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct CharacterActionConfig;
struct SkillBaseConfig;
class BattleSkillData;
class BattlePassiveSkillControl;

/// The base of every battle character: camp and kind, attributes recomputed from their
/// base on every bonus change, damage dealt and taken, HP filters and its own event bus.
/// Owned by its scene object; battle code holds characters as `engine::Ref`s, and
/// characters travel on the message bus as `engine::Ref<CharacterContrBase>`. Attack and
/// HP are 64-bit; fractions are applied in single precision and rounded half to even.
/// Main thread only.
class CharacterContrBase : public engine::Behaviour {
public:
    using EventArgs = std::vector<std::any>;
    /// A handler of the event bus: (id, arguments).
    using EnemyActionEvent = engine::Delegate<void(int, const EventArgs&)>;
    /// (value, attacker, skill id) to the value after this filter.
    using DefenseFilters = CallbackList<std::int64_t(std::int64_t, CharacterContrBase*, int)>;
    /// (candidate HP, source, id) to the HP after this filter.
    using HpFilters = CallbackList<std::int64_t(std::int64_t, CharacterContrBase*, int)>;
    /// A freshly started max-skill countdown to the seconds taken off it.
    using MaxCDDelFilters = CallbackList<float(float)>;

    /// Switches the developer attack overlay of roles and the house.
    static inline bool s_isGUI = false;

    /// Camp at the end of the last initialisation.
    CampTP orCampTP = CampTP::Player;
    /// The action row (ranges, speeds); null until an initialisation names one.
    const CharacterActionConfig* characterConfig = nullptr;
    CharAttr BaseAttr;
    /// Config id: soldier, enemy, trap, role or house id.
    int ID = 0;
    bool isInite = false;
    /// Body height for hit checks.
    float Height = 1.5f;
    CampTP CampType = CampTP::Player;
    CharacterTP CharacterType = CharacterTP::None;
    /// Anchor of head-up widgets.
    engine::Ref<engine::Transform> HUDTrans;
    /// Where casts hang; the character's own node while unset. The kinds move it onto
    /// their skill bones.
    engine::Ref<engine::Transform> skillStartTrans;
    virtual engine::Transform* SkillStartTrans() { return skillStartTrans ? skillStartTrans.get() : transform(); }
    /// Cool-down speed base of the normal skill.
    float baseCdSpeed = 100;
    engine::Rect rect;

    float upMaxHPPrec = 0;
    std::int64_t upMaxHP = 0;
    float upAttackPrec = 0;
    std::int64_t upAttack = 0;
    std::map<int, float> upAttackPrecByEquipActionDic;
    /// Axes on which the character never moves.
    bool IsProhibitX = false, IsProhibitY = true, IsProhibitZ = true;
    /// Upper bounds of x and y once the character was on screen.
    engine::Vector2 MoveLineMax;
    /// Forces one movement step next frame.
    bool isRefreshMove = false;
    float upBackSpeedPrec = 0, upBackSpeed = 0;
    float upSpeedPrec = 0, upSpeed = 0;
    float upCriticaHitProbabilityPrec = 0, upCriticaHitProbability = 0;
    std::map<int, float> upCriticaHitProbabilityPrecByEquipActionDic;
    float upCriticaHitPrec = 0, upCriticaHit = 0;
    std::map<int, float> upCriticaHitPrecByEquipActionDic;
    /// Flat and fractional bonus of the normal skill's cool-down speed.
    float addNorSkillCD = 0;
    float addNorSkillCDPre = 0;
    /// Interval of the normal skill in seconds.
    float BaseNorSkillCD = 0;
    std::map<int, float> addNorSkillCDPreByEquipActionDic;
    MaxCDDelFilters MaxCDDelCallBack;
    /// Stop distance before a target; reach of the normal skill.
    float MinAttackRange = 0, MaxAttackRange = 0;
    /// Run once with the character when it is reset at death, then emptied. Others'
    /// hooks (a cast's, a follower's) are added and removed by their identity.
    engine::Delegate<void(CharacterContrBase*)> DieCallBack;
    engine::Ref<engine::Transform> AttackHitTrans;
    engine::Ref<engine::Transform> CheckTrans;
    /// Seconds lived (enemies, soldiers and traps).
    double CurTime = 0;
    engine::Ref<engine::Transform> VfxRoot;
    /// Damage is absorbed after the defence filters ran.
    bool m_isInvincible = false;
    /// Called with the character and each damage taken.
    std::function<void(CharacterContrBase*, std::int64_t)> AttackedCallBack;
    DefenseFilters defenseCallBackList;
    HpFilters hpChangeCallBackList;
    float upRebountValueRatioPrec = 0, upRebountValueRatio = 0;
    std::map<int, float> upRebountPrecByEquipActionDic;
    bool isMoveRent = false;
    bool isCanMove = true;
    int moveStopStateNum = 0;
    bool isStopNorSkill = false;
    bool isStopBigSkill = false;
    bool isMaxSkillStopNorSkill = false, MaxSkillIsStopMove = true, OtherSkillIsStopMove = true,
         NorSkillIsStopMove = true;
    bool isStopAttack = false;
    int attackStopStateNum = 0;
    std::shared_ptr<BuffRootContr> buffManager = std::make_shared<BuffRootContr>();
    /// The behaviour runner; characters with behaviour graphs create it with the component.
    std::unique_ptr<CharacterActionDataManager> ActionMananger;
    /// Buff ids refused (repeats count).
    std::vector<int> resistanceBuffList;
    float AniBaseScale = 1, aniAddScale = 0, aniUpPreScale = 0;
    std::string DefaultIdleAni = "idle", DefaultWalkAni = "walk", DefaultSkinName = "tou", DefaultDie = "die";
    std::string AniSuffix;
    bool isCanPlayIdle = true, isCanPlayWalk = true;
    int idleStopNum = 0, walkStopNum = 0;
    /// The event bus: handlers by id, and one that hears every id.
    std::map<int, std::shared_ptr<EnemyActionEvent>> enemyActionEventDic;
    EnemyActionEvent AllActionEvent;
    /// Per-frame hook of passive skills and elements.
    engine::Delegate<void()> UpdateAction;
    /// First attack values the overlay saw; -1 until then.
    std::int64_t originAttack = -1, originTotalAttack = -1;

    /// Where a player-camp character stands without enemy; the far point stands for none.
    engine::Vector3 PlayerTPCeneter = FarPoint;
    /// The skeleton's local scale when the character was created: facing left.
    engine::Vector3 OrScale = engine::Vector3::one();
    float RentMoveSpeed = 0;
    int MaxSkillID = 0;
    /// The normal skill's row and the character's own copy of its data.
    const SkillBaseConfig* SkillNorBaseConfig = nullptr;
    std::shared_ptr<BattleSkillData> SkillNorData;
    /// Running casts by kind.
    std::vector<engine::Ref<BattleSkillControl>> m_skillNorControlList, m_skillMaxControlList,
        m_skillOtherControlList;
    /// A role's passive skills; kept across battles on the same object and reused.
    std::vector<std::shared_ptr<BattlePassiveSkillControl>> PassiveSkillControlList;
    /// States refused (repeats count).
    std::vector<CharacterState> resistanceStateList;
    /// Told of a buff refused for its state; several elements may wait for one at once.
    engine::Delegate<void(CharacterState)> OnResistanceState;
    /// Holders per state.
    std::map<CharacterState, int> StateDic;
    /// Mirrors of skin and animation changes: (name); (track, name, loop, speed).
    std::function<void(const std::string&)> OnChangeSkin;
    std::function<void(int, const std::string&, bool, float)> OnChangeAni;
    std::string curIdleAni, curWalkAni, curDieAni;
    /// The one-shot animation in progress and its completion.
    std::function<void()> otherAniComplete;
    engine::TrackPlay* curTrackEntryOther = nullptr;

    static constexpr engine::Vector3 FarPoint{10000, 10000, 10000};
    /// A callback of the delay table; its pointer is its identity.
    using DelayFunc = std::shared_ptr<const std::function<void()>>;
    static DelayFunc MakeDelayFunc(std::function<void()> fn) {
        return std::make_shared<const std::function<void()>>(std::move(fn));
    }

    // Attributes.
    int Level() const { return level_; }
    int Star() const { return star_; }
    std::int64_t HP() const { return _hp; }
    /// Stores the value unchecked, raises `HPChange`, then `ShowHPUI`.
    void SetHP(std::int64_t value);
    std::int64_t MaxHp() const { return _maxHp; }
    /// HP is lowered to the new maximum when above it; `HPChange` is raised either way.
    void SetMaxHp(std::int64_t value);
    std::int64_t Attack() const { return attack_; }
    void SetAttack(std::int64_t v) { attack_ = v; }
    float Speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    float MoveBackSpeed() const { return moveBackSpeed_; }
    void SetMoveBackSpeed(float v) { moveBackSpeed_ = v; }
    float CriticaHitProbability() const { return criticaHitProbability_; }
    void SetCriticaHitProbability(float v) { criticaHitProbability_ = v; }
    float CriticaHit() const { return criticaHit_; }
    void SetCriticaHit(float v) { criticaHit_ = v; }
    float RebountValueRatio() const { return _RebountValueRatio; }
    bool isDead() const { return isDead_; }
    void SetIsDead(bool dead) { isDead_ = dead; }
    bool IsCanSelected() const { return isCanSelected_; }
    void SetIsCanSelected(bool on) { isCanSelected_ = on; }

    /// Heals or drains by a flat value through the HP filters, capped at `MaxHp`; never
    /// starts a death. `source` null stands for the character itself.
    void AddHP(std::int64_t value, CharacterContrBase* source, int id);
    /// Scales HP by (1 + rate) through the HP filters, capped at `MaxHp`.
    void AddHPRota(float rate, CharacterContrBase* source, int id);
    virtual void AddMaxHP(std::int64_t value);
    virtual void AddMaxHPRota(float rate);
    void AddAttack(std::int64_t value);
    void AddAttackRota(float rate);
    void AddAttackRotaByEquipAction(int id, float rate);
    void SetAttackRotaByEquipAction(int id, float rate);
    void AddSpeed(float value);
    /// The fraction never goes below -1.
    void AddSpeedRota(float rate);
    void AddBackSpeed(float value);
    void AddBackSpeedRota(float rate);
    void AddCriticaHitProbability(float value);
    void AddCriticaHitProbabilityRota(float rate);
    void AddCriticaHitProbabilityRotaByEquipAction(int id, float rate);
    void SetCriticaHitProbabilityRotaByEquipAction(int id, float rate);
    void AddCriticaHit(float value);
    void AddCriticaHitRota(float rate);
    void AddCriticaHitRotaByEquipAction(int id, float rate);
    void SetCriticaHitRotaByEquipAction(int id, float rate);
    void AddNorSkillCD(float value) { addNorSkillCD += value; }
    void AddNorSkillCDPre(float rate) { addNorSkillCDPre += rate; }
    void AddNorSkillCDPreByEquipAction(int id, float rate) { addNorSkillCDPreByEquipActionDic[id] += rate; }
    void SetNorSkillCDPreByEquipAction(int id, float rate) { addNorSkillCDPreByEquipActionDic[id] = rate; }
    /// The normal skill's interval with its speed-ups, at most five times faster for a
    /// base of 100.
    float NorSkillCD() const;
    float BigSkillCD() const { return bigSkillCD_; }
    void SetBigSkillCD(float v) { bigSkillCD_ = v; }
    void DelBigSkillCD(float seconds) { bigSkillCD_ -= seconds; }
    float BigSkillCDSpeed() const { return bigSkillCDSpeed_; }
    /// Never below 0.
    void SetBigSkillCDSpeed(float v);
    void AddBigSkillCDSpeed(float v) { SetBigSkillCDSpeed(bigSkillCDSpeed_ + v); }
    void AddMaxCDDelCallBack(const MaxCDDelFilters::Callback& c) { MaxCDDelCallBack.Add(c); }
    void RemoveMaxCDDelCallBack(const MaxCDDelFilters::Callback& c) { MaxCDDelCallBack.Remove(c); }
    float OtherCDPre() const { return otherCDPre_; }
    void SetOtherCDPre(float v) { otherCDPre_ = v; }
    void DelOhterSkillCDPre(float v) { otherCDPre_ -= v; }
    void AddRebountValueRatio(float value);
    void AddRebountValueRatioPer(float rate);
    void AddRebountRotaByEquipAction(int id, float rate);
    void SetRebountRotaByEquipAction(int id, float rate);
    void AddDefenseCallBack(const DefenseFilters::Callback& c) { defenseCallBackList.Add(c); }
    void RemoveDefenseCallBack(const DefenseFilters::Callback& c) { defenseCallBackList.Remove(c); }
    void AddHpChangeCallBack(const HpFilters::Callback& c) { hpChangeCallBackList.Add(c); }
    void RemoveHpChangeCallBack(const HpFilters::Callback& c) { hpChangeCallBackList.Remove(c); }
    /// `hp` plus the sum of every filter's correction, the filters run from the last
    /// added to the first on the same candidate.
    std::int64_t InvokeHpChangeCallBack(std::int64_t hp, CharacterContrBase* source, int id);

    // Event bus.
    /// Refused while dead.
    void AddListening(int id, const EnemyActionEvent::Handler& handler);
    /// As the integer form, but a dead character still takes `DieBack`.
    void AddListening(CharacterEventTP id, const EnemyActionEvent::Handler& handler);
    void RemoveListening(int id, const EnemyActionEvent::Handler& handler);
    void RemoveListening(CharacterEventTP id, const EnemyActionEvent::Handler& handler) {
        RemoveListening(static_cast<int>(id), handler);
    }
    /// Whether a broadcast of the id reaches anyone: hits broadcast many times a frame,
    /// and their arguments are worth building only for a listener.
    bool IsListened(CharacterEventTP id) const;
    /// The id's handlers, then `AllActionEvent`.
    void BroadcastListening(int id, const EventArgs& args = {});
    void BroadcastListening(CharacterEventTP id, const EventArgs& args = {}) {
        BroadcastListening(static_cast<int>(id), args);
    }

    // Targeting and movement.
    CharacterContrBase* TargetCharacter() const { return _targetCharacter.get(); }
    /// A new target moves `TargetCharacterPos` to its check point (the rest point for
    /// none) and, once initialised, raises `ChangeTarget` [old, new].
    void SetTargetCharacter(CharacterContrBase* target);
    engine::Vector3 TargetCharacterPos() const { return _targetCharacterPos; }
    /// A changed point recomputes the goal at once.
    virtual void SetTargetCharacterPos(engine::Vector3 pos);
    engine::Vector3 TargetCharacterPosCheck() const { return _targetCharacterPosCheck; }
    engine::Vector3 TargetPos() const { return _targetPos; }
    /// Prohibited axes keep the character's own coordinates.
    void SetTargetPos(engine::Vector3 pos) { _targetPos = WithOwnProhibitedAxes(pos); }
    void ForceRefreshTargetCharacter();
    /// Recomputes the walking goal from the target (or the house, or the rest point).
    void UpdateTargetPos(bool isForce);
    void UpdateMoveDirc(bool isForce);
    engine::Vector3 MoveDirc() const { return _moveDirc; }
    /// Normalised with prohibited axes zeroed; turns the skeleton and the effects root.
    void SetMoveDirc(engine::Vector3 v);
    bool isMoveEnd() const { return _isMoveEnd; }
    /// Walks on false; on true stands idle and, once initialised, raises `ArrveTarget`.
    void SetIsMoveEnd(bool value);
    bool IsMoveRent() const { return isMoveRent; }
    virtual void SetIsMoveRent(bool value) { isMoveRent = value; }
    /// Starts (turning along `dir`) or ends a forced move; the end recomputes the goal.
    void MoveRentSet(bool isRent, engine::Vector3 dir, float speed);
    /// Counted: true adds a block, false lifts one.
    void IsStopMove(bool isStop);
    virtual bool IsCanMove();
    bool CheckOtherSkillStopMove() const;
    bool CheckNorSkillStopMove() const;
    void SetMoveLineMax(float x, float y) { MoveLineMax = {x, y}; }
    /// The target's check point: its `CheckTrans`, else its own position.
    static engine::Vector3 CheckPoint(const CharacterContrBase& c);

    // Skills.
    int NorSkillID() const { return norSkillID; }
    /// Hands back the old skill data and takes a copy of the new skill's for `Star` and `ID`.
    void SetNorSkillID(int id);
    void SetMaxSkillStopNorSkillState(bool on) { isMaxSkillStopNorSkill = on; }
    /// The base casts nothing.
    virtual BattleSkillControl* CreateNorSkill(int, int) { return nullptr; }
    virtual BattleSkillControl* CreateMaxSkill(int, int) { return nullptr; }
    virtual BattleSkillControl* CreateOtherSkill(int, int) { return nullptr; }
    /// Takes the cast off its list, hands it back and raises `RemoveSkill` [its id].
    virtual void RemoveNorSkill(BattleSkillControl* cast);
    virtual void RemoveOtherSkill(BattleSkillControl* cast);
    /// As the others, but without an event in the base.
    virtual void RemoveBigSkill(BattleSkillControl* cast);
    void IsStopNorSkill(bool on) { isStopNorSkill = on; }
    bool IsStopBigSkill() const { return isStopBigSkill; }
    virtual void SetIsStopBigSkill(bool on) { isStopBigSkill = on; }
    /// Counted attack block; drives both skill blocks.
    void IsStopAttack(bool isStop);

    // Buffs, states and resistances.
    /// The buff now standing for the request, or null when refused (dead host, resisted
    /// id or state, or the container's refusal).
    BuffActionContr* AddBuff(int buffId, int level, engine::Transform* from, int fromId);
    /// Ends every buff with the id; raises `RemoveBuff` [id] either way. False when dead
    /// or none was held.
    bool RemoveBuff(int buffId);
    virtual void RemoveBuff(BuffActionContr* buff);
    void AddState(CharacterState state, BuffActionContr* buff);
    void RemoveState(CharacterState state);
    bool IsHaveState(CharacterState state) const { return StateDic.contains(state); }
    void AddResistanceState(CharacterState state);
    void RemoveResistanceState(CharacterState state);
    void AddResistanceBuff(int id);
    void RemoveResistanceBuff(int id);

    // Animation.
    engine::SkeletonPlayer* SkAni() const { return skAni_.get(); }
    void SetSkAni(engine::SkeletonPlayer* s) { skAni_ = engine::Ref<engine::SkeletonPlayer>(s); }
    float CurAniScale() const { return AniBaseScale * (1 + aniUpPreScale) + aniAddScale; }
    void ChangeIdleAni(const std::string& name, bool isImmediately);
    void ChangeWalkAni(const std::string& name, bool isImmediately);
    void ChangeDieAni(const std::string& name, bool isImmediately);
    void ChangeAniSkin(const std::string& name);
    /// Counted: false adds a block, true lifts one; then plays idle.
    void IsCanPlayIdle(bool can);
    void IsCanPlayWalk(bool can, bool isImmediately);
    virtual void IsCanPlayWalkAndIdle(bool isWalk, bool isIdle);
    void ChangeAniScale(float v) { aniAddScale += v; }
    void ChangeAniScalePre(float v) { aniUpPreScale += v; }
    void ResetAniScale() { aniAddScale = aniUpPreScale = 0; }
    virtual void PlayDieAni() {}
    virtual void DeadPlayEnd() {}

    // Delay table.
    /// Runs `fn` at once for a time of 0 or less; a callback already waiting is ignored.
    void AddDelayFunc(float time, const DelayFunc& fn);
    void RemoveDelayFunc(const DelayFunc& fn);
    /// Runs at most one due callback; called once per frame by the kinds.
    void UpdateDelayFunc();
    std::size_t DelayFuncCount() const { return m_DelayFunc.size(); }

    // Life cycle and damage.
    virtual void ChangeCamp(CampTP camp);
    /// Resets the character for a new life with these values. Bonuses that elements take
    /// off themselves (critical, reflect, cool-down, equipment maps, filters) are kept.
    virtual void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star);
    virtual void ShowHPUI() {}
    /// Damage (above 0) or healing (below 0) taken.
    virtual void Attacked(std::int64_t value, CharacterContrBase* attacker, int skillId, bool isCritical,
                          bool isRebound) = 0;
    /// Deals damage through the target's `Attacked`, with a critical roll when allowed.
    virtual void AttackCharacter(std::int64_t value, CharacterContrBase* target, int skillId, bool canCritical,
                                 bool isRebound);
    virtual void PlayIdleAni() = 0;
    virtual void PlayWalkAni() = 0;
    virtual void PlayAni(const std::string& name, bool isLoop, bool stopWalkAndIdle, float playScale,
                         std::function<void()> onComplete) = 0;

    /// R(x): single precision, rounded half to even, as a 64-bit integer; values beyond
    /// the range give its nearest end, NaN gives 0.
    static std::int64_t Round(float x);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// `pos` with every prohibited axis replaced by the character's own coordinate.
    engine::Vector3 WithOwnProhibitedAxes(engine::Vector3 pos) const;
    /// Turns the skeleton and the effects root after the move direction or the goal.
    void RefreshFacing();
    /// A player-camp character standing on its rest point without enemy.
    bool IsRestingAtCenter() const;

    engine::Ref<CharacterContrBase> _targetCharacter;
    engine::Vector3 _targetCharacterPos = FarPoint;
    engine::Vector3 _targetCharacterPosCheck = FarPoint;
    engine::Vector3 _targetPos;
    engine::Vector3 _moveDirc;
    bool _isMoveEnd = false;
    int norSkillID = 0;
    engine::Ref<engine::SkeletonPlayer> skAni_;
    /// Waiting callbacks with their due time, in the order they were added.
    std::vector<std::pair<DelayFunc, double>> m_DelayFunc;
    /// The developer overlay: "ATK:{0},CurATK:{1}" in a 100 x 100 box at the character's
    /// screen position, while `s_isGUI` is on.
    void DrawAttackOverlay(std::int64_t recorded, std::int64_t current);
    /// The anchors a template may leave empty: hits and distances on the character's own
    /// node, effects under its child `vfxRoot`.
    void TakeAnchors(std::string_view vfxRoot) {
        if (!AttackHitTrans) AttackHitTrans = transform();
        if (!CheckTrans) CheckTrans = transform();
        if (!VfxRoot) VfxRoot = transform()->Find(vfxRoot);
    }
    /// For kinds that initialise themselves without the base `Inite` (the house).
    void SetLevelAndStar(int level, int star) {
        level_ = level;
        star_ = star;
    }

    std::int64_t _hp = 0;
    std::int64_t _maxHp = 0;
    std::int64_t attack_ = 0;
    float speed_ = 0;
    float moveBackSpeed_ = 0;
    float criticaHitProbability_ = 0;
    float criticaHit_ = 0;
    float _RebountValueRatio = 1;

private:
    void RefreshMaxHp();
    void RefreshAttack();
    void RefreshSpeed(float old);
    void RefreshBackSpeed();
    void RefreshCriticaHitProbability();
    void RefreshCriticaHit();
    void RefreshRebount();

    int level_ = 0;
    int star_ = 0;
    bool isDead_ = false;
    bool isCanSelected_ = true;
    float bigSkillCD_ = 0;
    float bigSkillCDSpeed_ = 1;
    float otherCDPre_ = 1;
};
