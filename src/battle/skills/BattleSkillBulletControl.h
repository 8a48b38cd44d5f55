#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/CampTP.h"
#include "battle/skills/BattleSkillActionInterface.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

struct BattleSkillBulletData;
class BattleSkillLauncherControl;
class CharacterContrBase;

/// One bullet of a launcher: it hosts the skill's element chain and gives the elements
/// a message table, a delay table on its own clock, a per-frame hook and the selection
/// list of characters the skill acts on. Ends when an element calls `SkillActionEnd`.
/// Main thread only.
class BattleSkillBulletControl : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "BattleSkillBulletControl";
    using ObjArray = BattleSkillActionInterface::ObjArray;
    using MsgEvent = engine::Delegate<void(int, const ObjArray&)>;
    using DelayEvent = engine::Delegate<void()>;
    using CharacterEvent = engine::Delegate<void(CharacterContrBase*)>;

    /// The launcher id of a skill's launcher.
    static std::int64_t LauncherID(int skillId, int launcherIndex) {
        return static_cast<std::int64_t>(skillId) * 100 + launcherIndex;
    }

    /// Takes the launcher's ids, camp and caster; the launcher places it.
    void IniteData(BattleSkillLauncherControl* launcher, BattleSkillBulletData* bulletData);
    /// Starts the elements in list order, then broadcasts `Start`.
    void StartLauncher();
    /// Ends the bullet: recycles its actions and hands itself to its launcher.
    void SkillActionEnd();
    /// Recycles the bullet once: tables and hooks emptied, actions recycled, object
    /// deactivated and handed to the skill manager's pool.
    void RecoveryDestroy();
    std::int64_t SkillLauncherID() const { return LauncherID(SkillID, LauncherIndex); }

    // Services for the elements.
    void AddListening(int aType, const MsgEvent::Handler& handler);
    void RemoveListening(int aType, const MsgEvent::Handler& handler);
    /// Runs the handlers of `aType` as they stood when it began; nothing once destroyed.
    void BroadcastListening(int aType, const ObjArray& asgs = {});
    void BroadcastListening(SkillBulletMsg aType, const ObjArray& asgs = {}) {
        BroadcastListening(static_cast<int>(aType), asgs);
    }
    /// Runs `aFunc` after `time` seconds of the bullet clock, at once when 0 or less. A
    /// callable already waiting keeps its first due time.
    void AddDelayFunc(float time, const DelayEvent::Handler& aFunc);
    void RemoveDelayFunc(const DelayEvent::Handler& aFunc);
    /// Appends and announces `character` (`AddSelected`, then `AddSelectCallBack`),
    /// unless it is already selected or the filter refuses it.
    void AddSelect(CharacterContrBase* character);
    void RemoveSelect(CharacterContrBase* character);
    const std::vector<engine::Ref<CharacterContrBase>>& GetSelectCharacter() const { return m_SelectCharacterContrList; }
    std::vector<engine::Ref<CharacterContrBase>>& GetSelectCharacter() { return m_SelectCharacterContrList; }
    /// Empties the selection without messages.
    void ResetSelectCharacter() { m_SelectCharacterContrList.clear(); }
    /// Stops, without passing on, the first hosted action numbered `aIndex`.
    void RemoveAction(int aIndex);
    /// A new bullet's state for a retired one made again, keeping the room of its lists.
    void Renew();

    int SkillID = 0;
    int LauncherIndex = 0;
    int SkillLevel = 0;
    /// The bullet data of the cast's skill copy, which outlives the bullet's run.
    BattleSkillBulletData* BulletData = nullptr;
    engine::Ref<BattleSkillLauncherControl> SkillLauncher;
    engine::Ref<CharacterContrBase> FromCharacter;
    CampTP CampType = CampTP::Player;
    bool isDestroy = false;
    /// Seconds since the bullet started, on scaled time.
    float curTime = 0;
    DelayEvent DestroyCallBack;
    /// Per-frame hook, run after the delay table.
    DelayEvent UpdateAction;
    CharacterEvent AddSelectCallBack, RemoveSelectCallBack;
    /// Returns true to refuse a character; survives recycling.
    std::function<bool(CharacterContrBase*)> SelectFiltCallBack;
    /// Run whenever one of the hosted elements stops.
    engine::Delegate<void(BattleSkillActionInterface*)> StopCallBack;
    std::vector<std::shared_ptr<BattleSkillActionInterface>> ActionList;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct DelayEntry {
        engine::HandlerKey key;
        std::function<void()> fn;
        float due = 0;
        bool used = false;
    };
    void RunOneDueDelay();

    std::map<int, std::shared_ptr<MsgEvent>> bulletActionEventDic;
    /// In insertion order; a freed place is reused by the next insertion.
    std::vector<DelayEntry> m_DelayFunc;
    std::vector<engine::Ref<CharacterContrBase>> m_SelectCharacterContrList = Reserved();
    static std::vector<engine::Ref<CharacterContrBase>> Reserved() {
        std::vector<engine::Ref<CharacterContrBase>> list;
        list.reserve(5);
        return list;
    }
};
