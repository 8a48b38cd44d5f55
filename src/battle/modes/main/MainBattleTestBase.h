#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/BattleComponents.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"
#include "battle/modes/main/MainBattleHouseMgr.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "data/CommonData.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/testing/BareTemplates.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIClassRegistry.h"

/// Stands in for the screens a main battle opens and closes: keeps what each was opened with.
struct MainBattleScreenProbe : NuvoFramework::HotFix::BaseUI {
    static inline std::vector<std::string> paths;
    static inline std::map<std::string, std::vector<NuvoFramework::UI::Base::ShowArgs>> shows;
    static int RegistSystem(const std::string& className) {
        for (const auto& path : paths) UIManager::Instance().RegistFunctionCallFun(path, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override { shows[AssetsName()].push_back(args); }
};

/// A main battle on the sample data: the screen manager, the music and the battle
/// components installed, probe screens at the battle's screen paths and the start
/// messages recorded in order.
class MainBattleTestBase : public ScreenTestBase {
protected:
    static constexpr const char* OtherScreen = "Test/Canvas_Other";
    /// The main battle's screens that the battle screens' own list registers: a test that
    /// installs that list leaves them to it.
    static inline const std::vector<std::string> MainBattleScreens = {MainGameMgr::SkillBarPath,
                                                                      MainGameMgr::BattleHudPath};

    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        BattleComponents::Register();
        MainBattleScreenProbe::shows.clear();
        MainBattleScreenProbe::paths.clear();
        for (const char* path : {MainGameMgr::SkillBarPath, MainGameMgr::BattleHudPath, MainGameMgr::WarBuffPath,
                                 MainGameMgr::GuideHitPath, MainGameMgr::MainMenuBtnsPath, OtherScreen})
            AddProbe(path);
        AudioManager* audio = AudioManager::Instance();
        audio->LoadResourceFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::AudioClip>(path);
        };
        audio->Install();
        for (int id : {BattleMsg::SceneReadyEnd, BattleMsg::StartGame})
            MsgManager::Instance().Register(id, MsgManager::MsgDelegate::Make([this, id](MsgArgs*) { heard.push_back(id); }));
    }
    /// A probe screen at `path`, over a bare template; the probes register at the install.
    static void AddProbe(const std::string& path) {
        MainBattleScreenProbe::paths.push_back(path);
        ProbeTemplate(path);
    }
    /// Installs the screen manager with the probes; the paths of `real` open their real class.
    void InstallScreensWithProbes(const std::vector<std::string>& real = {}) {
        for (const std::string& path : real) std::erase(MainBattleScreenProbe::paths, path);
        UIClassRegistry::Add<MainBattleScreenProbe>("", "MainBattleScreenProbe");
        InstallScreens();
    }
    std::shared_ptr<BattleLevelData> InstallStage(int stage = 100001, BattleLevelData::Callback onEnter = nullptr) {
        auto data = BattleLevelData::CreateMainBattleBattleLevelData(stage, std::move(onEnter));
        SGameManager::Instance().Install(data, BattleTP::MainBattle);
        return data;
    }
    static bool Showing(const std::string& path) {
        auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    static int Shown(const std::string& path) {
        auto it = MainBattleScreenProbe::shows.find(path);
        return it == MainBattleScreenProbe::shows.end() ? 0 : static_cast<int>(it->second.size());
    }
    static MainGameMgr& Mgr() { return MainGameMgr::Instance(); }

    /// Every buff table of the battle sides that holds something, by owner.
    using Tables = std::map<std::string, std::map<int, int>>;
    static Tables Recorded() {
        Tables t;
        auto put = [&](const std::string& name, const auto& table) {
            if (!table.empty()) t[name] = std::map<int, int>(table.begin(), table.end());
        };
        put("house", MainBattleHouseMgr::Instance().HouseBridsBuffDic);
        MainBattlePlayerMgr& players = MainBattlePlayerMgr::Instance();
        put("roles", players.PlayerBridsBuffDic);
        for (const auto& [id, table] : players.PlayerOfIDBridsBuffDic) put("role " + std::to_string(id), table);
        put("summoned", players.CallSoldierBirdsBuffDic);
        BattleTrapManager& traps = BattleTrapManager::Instance();
        put("traps", traps.TrapBridsBuffDic);
        for (const auto& [id, table] : traps.TrapOfIDBridsBuffDic) put("trap " + std::to_string(id), table);
        put("enemies", BattleModeSet::Of(BattleTP::MainBattle).enemy->EnemyBridsBuffDic);
        return t;
    }

    std::vector<int> heard;
};
