#pragma once
#include <cstdint>
#include <vector>

#include "battle/CampTP.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

struct BattleSkillLauncherData;
class BattleSkillBulletControl;
class BattleSkillControl;

/// One launcher of a cast: fires the skill's bullets over time and ends when all are
/// fired and none is left. Lives on a child object of its cast. Main thread only.
class BattleSkillLauncherControl : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "BattleSkillLauncherControl";

    /// The bullet angle, in degrees, of bullet `i` of `n` fanned over `range`.
    static float FanAngle(int i, int n, float range);

    void IniteData(BattleSkillControl* cast, BattleSkillLauncherData* data, int index, bool isFirst);
    /// Starts firing (the first bullet one frame later) and, with a `DestroyTime`, the
    /// timed end.
    void StartLauncher();
    /// Takes an ended bullet off the list, recycles it and checks for the end.
    void RemoveBullet(BattleSkillBulletControl* bullet);
    /// Recycles the launcher once: firing and the timed end stop, live bullets are
    /// recycled, the object is deactivated.
    void RecoveryDestroy();
    std::int64_t SkillLauncherID() const;
    /// A new launcher's state for a retired one made again, keeping the room of its lists.
    void Renew();

    int SkillID = 0;
    /// The number of launchers the cast had when this one was made: 0 for the first.
    int LauncherIndex = 0;
    /// The launcher data of the cast's skill copy, which outlives the launcher's run.
    BattleSkillLauncherData* SkillLauncherData = nullptr;
    engine::Ref<BattleSkillControl> SkillControl;
    int SkillLevel = 0;
    std::vector<engine::Ref<BattleSkillBulletControl>> BulletControlList;
    engine::Delegate<void()> DestroyCallBack;
    bool IsTopLauncher = false;
    bool isDestroy = false;
    CampTP TP = CampTP::Player;
    /// Every bullet fired, or firing stopped.
    bool isCreateEnd = false;

protected:
    void OnDisable() override;

private:
    engine::Routine CreateBullets();
    /// Parents a bullet being fired under the battle's skill root.
    void PlaceUnderSkillRoot(engine::Transform* bullet);
    engine::Routine TimedEnd(float seconds);
    void CheckEnd();

    engine::RoutineHandle creation, timedEnd;
};
