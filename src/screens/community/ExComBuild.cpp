/*
 * Draws a community building as locked, available or built, and handles the tap on it. SetExCom
 * takes the building's queries, draws through Refresh and then listens for messages and the
 * language; CloseExCom undoes the listening. Refresh stores isOpen, _level and isUnlock, and the
 * tap, the red dot and the full state go by those stored values. A build changes the data at once,
 * while the look follows in two delayed steps that check _id before they redraw or open the
 * pop-up.
 */
#include "screens/community/ExComBuild.h"

#include "data/account/OpenFuncManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "screens/community/SceneCommunityMrg.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using ExComParts::Child;
using ExComParts::ChildRect;
using ExComParts::Show;

namespace {

// A change in either of these items asks the red-dot query again.
constexpr int Wood = 106;
constexpr int Coins = 100;

MsgManager& Bus() { return MsgManager::Instance(); }

// Removing before adding leaves the handler registered once, however often the widget is bound.
void Relisten(int id, const MsgManager::Handler& handler) {
    Bus().UnRegister(id, handler);
    Bus().Register(id, handler);
}

}  // namespace

ExComBuild::ExComBuild(engine::UiRect* root) : recTrans(root) {
    if (root) button = root->gameObject()->GetComponent<engine::Button>();
    if (engine::UiRect* title = ChildRect(root, "ExObj_BuildingTitle"))
        exObj_BuildingTitle = std::make_unique<ExObjBuildingTitle>(title);
    recTrans_Unlock = ChildRect(root, "ani/_Unlock");
    recTrans_Lock = ChildRect(root, "ani/_Lock");
    image_Lock = Child<engine::Image>(root, "ani/_Lock");
    outline_Lock = Child<engine::Outline>(root, "ani/_Lock");
    recTrans_UnlockBtn = ChildRect(root, "ani/_Lock/_UnlockBtn");
    recTrans_UnlockInfo = ChildRect(root, "ani/_Lock/_UnlockInfo");
    text_Info = Child<engine::Text>(root, "ani/_Lock/_UnlockInfo/Text_Info");
    recTrans_Vfx = ChildRect(root, "_Vfx");
    Show(recTrans_UnlockBtn, false);
    if (button) button->onClick().AddListener(this, &ExComBuild::OnClickBuild);
}

ExComBuild::~ExComBuild() {
    if (MsgManager::HasInstance()) CloseExCom();
    // The delayed steps capture this, so those still pending must be stopped before the widget
    // goes.
    if (TimeTools::HasInstance())
        for (std::int64_t tag : delays_) TimeTools::StopDelayPlayFunc(tag);
    if (button) button->onClick().RemoveListener(this, &ExComBuild::OnClickBuild);
}

std::unique_ptr<ExComBuild> ExComBuild::CreateInstance() { return ExComParts::Create<ExComBuild>(); }

void ExComBuild::SetExCom(int id) {
    // Refresh runs queries supplied by others; one that bound this widget again would otherwise
    // start a second draw inside the first.
    if (isIniting) return;
    isIniting = true;
    _id = id;
    TakeQueries();
    Refresh();
    Relisten(BattleMsg::CommunityBuildUpgrade, levelHandler);
    Relisten(BattleMsg::CommunityBuildUlock, levelHandler);
    Relisten(BattleMsg::CommunityBuildUlock, queriesHandler);
    Formula::LanguageChanged().Remove(languageHandler);
    Formula::LanguageChanged().Add(languageHandler);
}

// Looks the queries up anew, so one added to the maps after the first bind is found when the
// building is unlocked. Without a query its message is not listened for, and only the red-dot
// query also needs the item changes.
void ExComBuild::TakeQueries() {
    CommunityManager& community = CommunityManager::Instance();
    isRedFunc = nullptr;
    isMaxFunc = nullptr;
    if (auto it = community.IsShowMaxDic.find(_id); it != community.IsShowMaxDic.end()) isMaxFunc = it->second;
    if (auto it = community.IsShowRedDic.find(_id); it != community.IsShowRedDic.end()) isRedFunc = it->second;
    if (isMaxFunc) Relisten(BattleMsg::CommunityStateRefresh, maxHandler);
    if (isRedFunc) {
        Relisten(BattleMsg::CommunityRedRefresh, redHandler);
        ListenItems(false);
        ListenItems(true);
    }
}

void ExComBuild::ListenItems(bool on) {
    if (!ItemManager::HasInstance() && !on) return;
    ItemManager& items = ItemManager::Instance();
    for (int item : {Wood, Coins}) {
        if (on) items.AddItemListener(item, itemHandler);
        else items.RemoveItemListener(item, itemHandler);
    }
}

void ExComBuild::Refresh() {
    const auto& levels = CommunityManager::Instance().BuildLevelDic();
    const auto found = levels.find(_id);
    // One lookup gives three cases: no entry is locked, level 0 is available to build, level 1 or
    // more is built.
    isOpen = found != levels.end();
    _level = isOpen ? found->second : 0;
    buildConfig = CommunityBuildConfig::GetConfigByID(_id);
    if (!buildConfig) {
        Log::Error("ExComBuild: no CommunityBuildConfig row " + std::to_string(_id), LogColor::red);
        // The flag is lowered on this way out too, or every later SetExCom would return at its
        // first line.
        isIniting = false;
        return;
    }
    if (recTrans) recTrans->gameObject()->SetActive(true);
    ExObjBuildingTitle* title = exObj_BuildingTitle.get();
    if (title && title->recTrans) title->recTrans->gameObject()->SetActive(true);
    const bool built = _level >= 1;
    Show(recTrans_Unlock, built);
    Show(recTrans_Lock, !built);
    Show(recTrans_UnlockBtn, !built && isOpen);
    Show(recTrans_UnlockInfo, !built && !isOpen);
    if (!built && !isOpen) {
        funcOpenDes = OpenFuncManager::Instance().OpenFuncUnlockDes(buildConfig->FuncID);
        if (text_Info) text_Info->SetText(funcOpenDes);
    }
    const bool grey = !built && !isOpen;
    // The second argument is true for the normal look, so the lock is greyed only while the
    // building is locked; the outline is on in just that case.
    CSExtention::SetGray(image_Lock.get(), !grey);
    if (outline_Lock) outline_Lock->SetEnabled(grey);
    // Both queries are asked only for a built building, and a missing one counts as false.
    const bool red = built && isRedFunc && isRedFunc();
    const bool max = built && isMaxFunc && isMaxFunc();
    if (title) {
        Show(title->text_Level, built);
        if (built && title->text_Level) title->text_Level->SetText(std::to_string(_level));
        Show(title->recTrans_Lock, !built);
        Show(title->recTrans_red, red);
        Show(title->recTrans_PrograssBG, !grey);
        // An available building shows the normal title, since max can be true only when built; a
        // locked one shows neither title.
        Show(title->recTrans_NorTitle, !grey && !max);
        Show(title->recTrans_MaxTitle, max);
        const std::string name = Formula::GetLanguage(buildConfig->Name);
        if (title->text_Name) title->text_Name->SetText(name);
        if (title->text_NameMax) title->text_NameMax->SetText(name);
        if (title->text_MaxDesc) title->text_MaxDesc->SetText(Formula::GetLanguage(buildConfig->MaxDes));
    }
    isUnlock = built;
    isIniting = false;
}

// Only isOpen and the level text follow the message. _level and isUnlock wait for the next
// Refresh, so this handler does not switch a fresh build to its built look.
void ExComBuild::OnLevelUpdate(MsgArgs* args) {
    if (!IsMine(args)) return;
    const auto& levels = CommunityManager::Instance().BuildLevelDic();
    isOpen = levels.contains(_id);
    ExObjBuildingTitle* title = exObj_BuildingTitle.get();
    if (title && title->text_Level) title->text_Level->SetText(std::to_string(CommunityManager::Instance().BuildLevel(_id)));
}

void ExComBuild::OnBuildUnlockQueries(MsgArgs* args) {
    if (IsMine(args)) TakeQueries();
}

void ExComBuild::OnMaxUpdate(MsgArgs* args) {
    // The stored level is tested, so just after a build the message has no effect until Refresh
    // has run.
    if (!IsMine(args) || !isOpen || _level <= 0) return;
    ShowMax(isMaxFunc && isMaxFunc());
}

void ExComBuild::ShowMax(bool max) {
    ExObjBuildingTitle* title = exObj_BuildingTitle.get();
    if (!title) return;
    Show(title->recTrans_NorTitle, !max);
    Show(title->recTrans_MaxTitle, max);
    if (title->text_MaxDesc && buildConfig) title->text_MaxDesc->SetText(Formula::GetLanguage(buildConfig->MaxDes));
}

void ExComBuild::OnRedUpdate(MsgArgs* args) {
    if (IsMine(args)) RefreshRed();
}

// Item changes carry no building id, so here the stored state alone decides whether the dot may
// change.
void ExComBuild::RefreshRed() {
    if (!isOpen || _level <= 0 || !isRedFunc) return;
    if (exObj_BuildingTitle) Show(exObj_BuildingTitle->recTrans_red, isRedFunc());
}

void ExComBuild::OnClickBuild() {
    if (isUnlock) {
        if (buildConfig) UIManager::Instance().ShowFromRow(buildConfig->UIPath, "ExComBuild");
        return;
    }
    if (!isOpen) {
        ExComHitMessage::Hit(funcOpenDes);
        return;
    }
    const int id = _id;
    // Off until the last delayed step, so a second tap cannot build or open anything during the
    // celebration.
    if (button) button->SetInteractable(false);
    CommunityManager::Instance().BuildUnlock(id);
    // The effect is optional: when it cannot be loaded, both delayed steps still go ahead.
    if (engine::SceneObject* made = RsLoadManager::Instance().Get(VfxPath)) {
        vfx = made;
        if (recTrans_Vfx) EngineHelper::AddChildNodeToParentNode(recTrans_Vfx.get(), made->transform());
        made->SetActive(true);
        for (engine::SkeletonPlayer* skeleton : made->GetComponentsInChildren<engine::SkeletonPlayer>(true))
            skeleton->Initialize(true);
    }
    SceneCommunityMrg::Instance().MoveToBuild(id, nullptr);
    // Both delays count from the tap: the redraw comes at 1.5 s and the pop-up at 4.233 s, 2.733 s
    // later.
    delays_.push_back(TimeTools::DelayPlayFunction(BuiltRedrawDelay, [this] {
        if (_id > 0) Refresh();
    }));
    delays_.push_back(TimeTools::DelayPlayFunction(CelebrationTime, [this, id] {
        // The redraw has the shorter delay and has run by now, so no pending tag is lost.
        delays_.clear();
        if (vfx) vfx->SetActive(false);
        if (_id > 0) UIManager::Instance().ShowOrLog(UnlockSpaceBuildPath, "ExComBuild", {id});
        // Done even when unbound, or the button would stay dead after the scene was closed in
        // mid-celebration.
        if (button) button->SetInteractable(true);
    }));
}

void ExComBuild::CloseExCom() {
    // With -1 the pending steps skip the redraw and the pop-up. They are not cancelled here, since
    // the last one still has to hide the effect and free the button.
    _id = -1;
    ListenItems(false);
    MsgManager& bus = Bus();
    bus.UnRegister(BattleMsg::CommunityBuildUpgrade, levelHandler);
    bus.UnRegister(BattleMsg::CommunityBuildUlock, levelHandler);
    bus.UnRegister(BattleMsg::CommunityBuildUlock, queriesHandler);
    bus.UnRegister(BattleMsg::CommunityStateRefresh, maxHandler);
    bus.UnRegister(BattleMsg::CommunityRedRefresh, redHandler);
    Formula::LanguageChanged().Remove(languageHandler);
}
