#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BuffToObj.h"
#include "data/progression/DropBlock.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"

class BuffActionContr;
class CharacterContrBase;
class ElementSceneFriendBuff;
class ElementSceneLootBuff;
class ElementSceneWishBuff;
class ExComDoubleSpeed;
class ExComPropoInfo;
struct StageConfig;

/// The main battle's heads-up screen: house HP, the wave counter with its early-wave
/// button, the boss bar, the collected loot props, the speed toggle and the settings
/// button. It polls the house, the boss and the wave countdown each frame and runs the
/// loot-prop drops. Shown and closed per battle, never destroyed; main thread only.
class UIMainSceneHud : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_MainSceneHud";
    static constexpr const char* SettingPath = "Prefabs/UI/Set/Canvas_SetIGM";
    static constexpr int EarlyWaveGuideLevel = 100101;
    static constexpr int EarlyWaveGuide = 4101;
    static constexpr int PropGuide = 3300;
    /// Stages up to this one have no settings button.
    static constexpr int LastLevelWithoutSetting = 100003;
    static int RegistSystem(const std::string& className);

    int AllEnemyCount = 0;
    std::int64_t m_oldHp = 0;
    engine::Ref<CharacterContrBase> m_curBoss;
    std::int64_t m_oldBossHp = 0;
    std::int64_t m_oldBossMaxHp = 0;
    const StageConfig* config = nullptr;
    int endCDFuncID = 112;
    bool isFuncEndCd = false;
    AnimationManager::Anims waveChangeAni;
    engine::Ref<engine::RectTransform> propContent;
    engine::Vector2 orPropSize;
    std::map<int, int> friendBuffDic;
    std::vector<DropBlock> wishBuffList;
    /// Prop id to times collected, in order of first collection.
    std::vector<std::pair<int, int>> propBuffDic;
    float curPropProb = 0;
    float propCurStayTime = 0;
    bool isCanPropFlash = false;
    BuffToObj curPropBuff;
    DropBlock curPropDrop;
    float lastTime = -1;
    std::shared_ptr<engine::Tween> tweenEnemyDownTime;
    bool isCanEndCd = false;
    bool isGuidEndCd = false;
    bool isCreateStart = false;
    engine::Vector2 propTargetSize{65, 65};

    engine::Ref<engine::Button> button_EnmeyPro;
    engine::Ref<engine::Image> image_EnmeyPro;
    std::unique_ptr<ExComPropoInfo> exCom_PropoInfo;
    engine::Ref<engine::Image> image_PlayerHpPro;
    engine::Ref<engine::Image> image_PlayerHpFrame;
    engine::Ref<engine::Text> text_ProCurValue;
    engine::Ref<engine::Text> text_ProMaxValue;
    engine::Ref<engine::RectTransform> hori_BuffList;
    engine::Ref<engine::RectTransform> recTrans_BossHp;
    engine::Ref<engine::Text> text_BossName;
    engine::Ref<engine::Image> image_BossHpPro;
    engine::Ref<engine::Text> text_BossProCurValue;
    engine::Ref<engine::Text> text_BossProMaxValue;
    engine::Ref<engine::RectTransform> recTrans_PropBuff;
    engine::Ref<engine::Button> button_PropBuff;
    engine::Ref<engine::Image> image_PropBuff;
    engine::Ref<engine::RectTransform> recTrans_Layout;
    engine::Ref<engine::Text> text_NextwaveNum;
    engine::Ref<engine::Text> text_MaxwaveNum;
    engine::Ref<engine::Text> text_LC_500068;
    engine::Ref<engine::Image> image_Setting;
    engine::Ref<engine::Button> button_Setting;
    std::unique_ptr<ExComDoubleSpeed> exCom_DoubleSpeed;
    /// The collected-prop cells, one per entry of `propBuffDic`.
    std::vector<std::unique_ptr<ElementSceneLootBuff>> lootCells;
    std::vector<std::unique_ptr<ElementSceneFriendBuff>> friendCells;
    std::vector<std::unique_ptr<ElementSceneWishBuff>> wishCells;
    engine::Ref<engine::RectTransform> friendContent;
    engine::Ref<engine::RectTransform> wishContent;

    UIMainSceneHud();
    ~UIMainSceneHud() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnUpdate();

    void SetHp();
    void SetMaxHp(MsgArgs* args = nullptr);
    void OnEnemyCreate(MsgArgs* args);
    void ShowEnemyDownTime();
    void SetIsCanEndCd(bool ok);
    void OnClickEnemyCDEnd();
    void OnEnemyBorn(MsgArgs* args);
    void OnEnemyDieForBoss(MsgArgs* args);
    void SetBossHp();
    void RefreshWarBuff(MsgArgs* args);
    void OnEnemyDie(MsgArgs* args);
    void PropUpdate();
    void OnClickPropBuff();
    void OnGetProp(int propId, BuffActionContr* buff);
    void OnClickSetting();
    /// Whether the lying prop takes a tap.
    bool PropTappable() const { return propTappable_; }

private:
    void SetUIType();
    void Listen(bool on);
    void PropLies();
    void ResetPropLook();
    void RefreshLootCells();
    void RefreshFriendCells();
    void RefreshWishCells();
    template <class Cell, class Fill>
    static void FillCells(std::vector<std::unique_ptr<Cell>>& cells, engine::RectTransform* content, std::size_t n,
                          Fill fill);
    engine::Vector2 ToRootLocal(engine::Vector3 world, bool fromScene) const;

    /// The label's text as the template had it, before the show's tween adds to it.
    std::string labelText_;
    bool propTappable_ = false;
    bool listening_ = false;
    bool listenDrops_ = false;
};
