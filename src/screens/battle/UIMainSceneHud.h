#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/BuffToObj.h"
#include "data/progression/DropBlock.h"
#include "engine/math/Vector2.h"
#include "screens/battle/BattleHudCore.h"
#include "ui/core/ScreenRegistration.h"

class BuffActionContr;
class ElementSceneLootBuff;
class ElementSceneWishBuff;
class ExComPropoInfo;
struct StageConfig;

/// The main battle's heads-up screen: the shared wave-mode parts, with the collected loot
/// props, the pre-war wish buffs and a settings button from the fourth stage on. It runs
/// the loot-prop drops. Shown and closed per battle, never destroyed; main thread only.
class UIMainSceneHud : public BattleHudCore {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_MainSceneHud";
    static constexpr int PropGuide = 3300;
    /// Stages up to this one have no settings button.
    static constexpr int LastLevelWithoutSetting = 100003;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const StageConfig* config = nullptr;
    engine::Ref<engine::UiRect> propContent;
    engine::Vector2 orPropSize;
    std::vector<DropBlock> wishBuffList;
    /// Prop id to times collected, in order of first collection.
    std::vector<std::pair<int, int>> propBuffDic;
    float curPropProb = 0;
    float propCurStayTime = 0;
    bool isCanPropFlash = false;
    BuffToObj curPropBuff;
    DropBlock curPropDrop;
    engine::Vector2 propTargetSize{65, 65};

    std::unique_ptr<ExComPropoInfo> exCom_PropoInfo;
    engine::Ref<engine::UiRect> recTrans_PropBuff;
    engine::Ref<engine::Button> button_PropBuff;
    engine::Ref<engine::Image> image_PropBuff;
    /// The collected-prop cells, one per entry of `propBuffDic`.
    std::vector<std::unique_ptr<ElementSceneLootBuff>> lootCells;
    std::vector<std::unique_ptr<ElementSceneWishBuff>> wishCells;
    engine::Ref<engine::UiRect> wishContent;

    UIMainSceneHud();
    ~UIMainSceneHud() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnUpdate() override;

    void OnClickEnemyCDEnd() override;
    void RefreshWarBuff(MsgArgs* args);
    void OnEnemyDie(MsgArgs* args);
    void PropUpdate();
    void OnClickPropBuff();
    void OnGetProp(int propId, BuffActionContr* buff);
    /// Whether the lying prop takes a tap.
    bool PropTappable() const { return propTappable_; }

protected:
    float EnemyLeftTime() const override;
    float WaveSpaceTime() const override;
    void EndEnemyCd() override;
    void ListenMore(bool on) override;

private:
    void PropLies();
    void ResetPropLook();
    void RefreshLootCells();
    void RefreshWishCells();
    engine::Vector2 ToRootLocal(engine::Vector3 world, bool fromScene) const;

    bool propTappable_ = false;
    bool listenDrops_ = false;
};
