/*
 * Keeps one set of callbacks in a function-local static and routes each static call of the class
 * through it. A setter replaces its callback and the matching caller tests it before use, so an
 * event without a receiver is dropped and a question gets 0, false or null. The reset hook empties
 * the whole set at once.
 */
#include "data/PlayerDataSeam.h"

#include "engine/core/Engine.h"

namespace {

struct Hooks {
    PlayerDataSeam::TriggerFunc trigger;
    PlayerDataSeam::TaskFunc achievement;
    PlayerDataSeam::TaskFunc pool;
    std::function<bool()> redTrap;
    PlayerDataSeam::SpriteFunc sprite;
    PlayerDataSeam::LangSpriteFunc langSprite;
    std::function<int()> mainLevel;
    std::function<int()> woodshed;
    std::function<bool(int)> charActivity;
};

// The set is built on first use, and the same first call registers its reset hook. Both statics
// are initialised once per process, so later resets reuse the one hook, and callbacks have to be
// installed again after each reset.
Hooks& Get() {
    static Hooks hooks;
    static const bool hooked = [] {
        engine::AddResetHook([] { hooks = Hooks{}; });
        return true;
    }();
    (void)hooked;
    return hooks;
}

}  // namespace

void PlayerDataSeam::SetTrigger(TriggerFunc fn) { Get().trigger = std::move(fn); }
void PlayerDataSeam::SetAchievementTask(TaskFunc fn) { Get().achievement = std::move(fn); }
void PlayerDataSeam::SetPoolTask(TaskFunc fn) { Get().pool = std::move(fn); }
void PlayerDataSeam::SetRedTrapPoint(std::function<bool()> fn) { Get().redTrap = std::move(fn); }
void PlayerDataSeam::SetSpriteSource(SpriteFunc fn) { Get().sprite = std::move(fn); }
void PlayerDataSeam::SetLangSprite(LangSpriteFunc fn) { Get().langSprite = std::move(fn); }
void PlayerDataSeam::SetMainLevelNum(std::function<int()> fn) { Get().mainLevel = std::move(fn); }
void PlayerDataSeam::SetWoodshedLevel(std::function<int()> fn) { Get().woodshed = std::move(fn); }
void PlayerDataSeam::SetCharActivityEnded(std::function<bool(int)> fn) { Get().charActivity = std::move(fn); }

int PlayerDataSeam::MainLevelNum() { return Get().mainLevel ? Get().mainLevel() : 0; }
int PlayerDataSeam::WoodshedLevel() { return Get().woodshed ? Get().woodshed() : 0; }
// The test comes first because calling an empty std::function throws std::bad_function_call.
bool PlayerDataSeam::HasParticipateCharActivity(int roleId) { return Get().charActivity && Get().charActivity(roleId); }

void PlayerDataSeam::Trigger(StatiscTP type, int arg1, int arg2, int arg3, int progress) {
    if (Get().trigger) Get().trigger(type, arg1, arg2, arg3, progress);
}
void PlayerDataSeam::TriggerAchievementTask(AchievementType type, const std::vector<int>& args) {
    // The enum is passed on as its number, since achievements and pool tasks share the one
    // TaskFunc signature.
    if (Get().achievement) Get().achievement(static_cast<int>(type), args);
}
void PlayerDataSeam::TriggerPoolTask(PoolTaskType type, const std::vector<int>& args) {
    if (Get().pool) Get().pool(static_cast<int>(type), args);
}
bool PlayerDataSeam::RedTrapPoint() { return Get().redTrap && Get().redTrap(); }
// Null also comes back when an installed source returns null, so a caller has to handle it either
// way.
engine::Sprite* PlayerDataSeam::GetSprite(const std::string& name) { return Get().sprite ? Get().sprite(name) : nullptr; }
void PlayerDataSeam::SetSpriteByLang(engine::Image* image, const std::string& name) {
    if (Get().langSprite) Get().langSprite(image, name);
}
