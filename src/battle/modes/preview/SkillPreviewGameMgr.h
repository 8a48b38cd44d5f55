#pragma once
#include <memory>

#include "battle/modes/SceneGameMgr.h"
#include "framework/Singleton.h"

class BattleLevelData;
struct CharacterSkillPreviewConfig;

/// The game manager of the skill preview: a small scripted battle drawn by its own camera
/// into a render texture that the preview screen shows. No music, no screen changes, no
/// pre-battle buffs, no guides and no traps. One instance for the whole run; main thread
/// only.
class SkillPreviewGameMgr : public SceneGameMgr, public NuvoFramework::Singleton::Singleton<SkillPreviewGameMgr> {
public:
    /// The preview being shown (the description's row); null while idle.
    const CharacterSkillPreviewConfig* CurStageConfig = nullptr;

    /// Ignored while installed. Returns with the battle started and `SceneCamera`
    /// rendering into a texture of the screen's size.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Announces the start; opens nothing.
    void StartBattle() override;
    /// Only the flags and the description's result: the preview's callbacks do nothing.
    void EndBattle(bool aIsSuccess) override;
    /// Ignored while idle. The scene and its render texture go at once, so the next
    /// preview may install within the same step.
    void Uninstall() override;
    /// Ignored while idle: `onExit`, `onShowExtraUI` when set, then `Uninstall`.
    void Exit() override;

private:
    void LoadBattleScene();
    void LoadBattleSceneEnd();
};
