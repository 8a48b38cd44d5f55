/*
 * Draws a debug panel and applies its actions straight to the game's managers. Install hands Draw
 * to GUITest as its contents; each Draw call builds a Pass that draws the top row, the main column
 * and then the sub-panel named by _openType. Drawing and input are one step: a button call draws
 * the button and returns whether it was pressed, so actions run in the middle of drawing. A Pass
 * keeps only styles, while the page, amount and chosen table live in GUITest and last between
 * calls. Without HD_DEVELOPER_PANEL, Draw and Install do nothing and only LoadingFont keeps its
 * behaviour.
 */
#include "screens/settings/DeveloperPanel.h"

#include "framework/GUITest.h"

// Returns a reference to one shared provider, created on first use, so other code can assign it.
// It sits outside the conditional part and exists in both builds.
std::function<std::string()>& DeveloperPanel::LoadingFont() {
    static std::function<std::string()> font;
    return font;
}

#ifdef HD_DEVELOPER_PANEL

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battle/BattleTP.h"
#include "battle/SGameManager.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "config/GrowPacksConfig.h"
#include "config/GuideConfig.h"
#include "config/HouseConfig.h"
#include "config/ItemConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "config/RuneConfig.h"
#include "config/SoldierConfig.h"
#include "config/StageConfig.h"
#include "data/account/AccountManager.h"
#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/core/UIManager.h"

namespace {

using engine::ImmediateGui;
using engine::Rect;
using Type = GUITest::OpenType;

constexpr const char* GuidePath = "Prefabs/UI/Tutorial/Canvas_Guide";
constexpr const char* DialoguePath = "Prefabs/UI/Tutorial/Canvas_Dialogue";
constexpr const char* MainMenuPath = "Prefabs/UI/MainMenu/Canvas_MainMenu";
constexpr int MinerFuncID = 144;

// Accepts a value only when the whole text is one int. "12" and "-5" pass; "", "12a", " 12", "+12"
// and numbers beyond the int range give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// One drawing of the open panel: the grid of the component and the styles of the pass.
class Pass {
public:
    explicit Pass(GUITest& p) : p_(p) {
        // The provider is optional; without one the styles get an empty font name.
        const std::string font = DeveloperPanel::LoadingFont() ? DeveloperPanel::LoadingFont()() : std::string();
        const float k = p.rotaWidth;
        // Font sizes follow the panel's scale: with rotaWidth 1.5, size 16 becomes 24.
        auto size = [k](float s) { return static_cast<int>(std::lround(s * k)); };
        button_.fontSize = size(16);
        button_.bold = true;
        label_ = {size(20), {1, 0, 0, 1}};
        label_.bold = true;
        toggle_ = {size(20), {1, 1, 1, 1}};
        toggle_.bold = true;
        toggle_.onNormalTextColor = toggle_.onHoverTextColor = {1, 0, 0, 1};
        // Copied after label_ is complete, so the text field inherits its size, colour and weight
        // and differs only in centring.
        field_ = label_;
        field_.centered = true;
        for (engine::GuiStyle* style : {&button_, &label_, &toggle_, &field_}) style->font = font;
    }

    void Draw() {
        TopRow();
        // Runs before the switch, so a sub-panel opened by a press here is already drawn in the
        // same pass.
        MainColumn();
        switch (p_._openType) {
            case Type::AddResouces: AddResouces(); break;
            case Type::UnlockRole:
            case Type::StarUpRole: Roles(); break;
            case Type::FinishStage: FinishStage(); break;
            case Type::Miner: Miner(); break;
            case Type::Other: Other(); break;
            default: break;
        }
    }

private:
    float W() const { return p_.widthItem; }
    float s() const { return p_.widthSpace; }
    float Y(int row) const { return static_cast<float>(row) * p_.heightItem; }
    // Positions step by the item pitch while sizes use the button's own width and height, so w and
    // h resize a button without moving its neighbours.
    Rect At(float x, int row, float w = 1, float h = 1) const { return {x, Y(row), p_.width * w, p_.height * h}; }
    bool Button(float x, int row, const std::string& text, float w = 1, float h = 1) {
        return ImmediateGui::Button(At(x, row, w, h), text, button_);
    }
    void Label(float x, float y, const std::string& text, float w = 1) {
        ImmediateGui::Label({x, y, p_.width * w, p_.height}, text, label_);
    }
    int r() const { return p_.starV; }

    // curPage is shared by the sub-panels, so it restarts at 0 here. A caller that needs another
    // value must set it after this call.
    void Open(Type type, int maxPage) {
        p_._openType = type;
        p_.curPage = 0;
        p_.maxPage = maxPage;
    }
    // Leaves maxPage as it is, since the next Open sets it.
    void Back() {
        p_._openType = Type::No;
        p_.curPage = 0;
    }
    /// The last page of a list of `rows`: a page past it would list nothing.
    static int LastPage(std::size_t rows) { return rows == 0 ? 0 : static_cast<int>((rows + 39) / 40) - 1; }

    void TopRow() {
        SGameManager& game = SGameManager::Instance();
        if (Button(s(), r(), "关闭GM")) p_.Close();
        if (Button(s() + W(), r(), "自动战斗")) {
            game.isAuto = !game.isAuto;
            if (game.isAuto) game.SetIdleGameTimeScale(3);
        }
        ImmediateGui::Box({s() + 2 * W(), Y(r()), 12 * W(), p_.height}, "", button_);
        Label(s() + 2 * W() + 0.2f * p_.width, Y(r()) + 0.2f * p_.height,
              fmt::format("Fps:{0}  FpsDeltaTime:{1}", p_._Fps, p_._frameDeltaTime), 10);
    }

    void MainColumn() {
        if (Button(s(), r() + 1, "跳过广告")) {
            Back();
            SDKHelper::Instance().isJumpAD = !SDKHelper::Instance().isJumpAD;
        }
        // The page limit is computed once, on opening: 85 rows give a last page of 2, for pages 0
        // to 2.
        if (Button(s(), r() + 2, "加资源")) Open(Type::AddResouces, LastPage(ItemConfig::ConfigList().size()));
        if (Button(s(), r() + 3, "升级角色")) Open(Type::UnlockRole, LastPage(RoleTypeConfig::ConfigList().size()));
        if (Button(s(), r() + 4, "升星角色")) Open(Type::StarUpRole, LastPage(RoleTypeConfig::ConfigList().size()));
        if (Button(s(), r() + 5, "完成关卡")) {
            Open(Type::FinishStage, LastPage(StageConfig::ConfigList().size()));
            p_.curTable = 0;
        }
        if (Button(s(), r() + 6, "黄金旷工")) {
            const auto& stages = MinerSatageConfig::ConfigList();
            Open(Type::Miner, stages.empty() ? 0 : stages.front()->MaxWave);
            // In the miner panel curPage holds the ID of the selected stage, not a page number.
            // Open has just reset it to 0, so the first stage's ID must be assigned afterwards.
            p_.curPage = stages.empty() ? 0 : stages.front()->ID;
        }
        if (Button(s(), r() + 7, "跳过所有引导")) {
            Back();
            // The guides are stored as done before the two tutorial screens are closed.
            SaveGuides();
            UIManager::Instance().Close(GuidePath);
            UIManager::Instance().Close(DialoguePath);
        }
        if (Button(s(), r() + 8, "升级房子")) {
            Back();
            HouseManager& house = HouseManager::Instance();
            // Capped at MaxLevel, so a press at the top level writes the same level again. The
            // broadcast follows the write so that listeners read the new level.
            SetHouseLevel(std::min(house.MaxLevel, house.GetHouseLevel() + 1));
            MsgManager::Instance().Broadcast(BattleMsg::UpHouseLevel);
        }
        if (Button(s(), r() + 9, "超级账号")) {
            Back();
            SuperAccount();
        }
        if (Button(s(), r() + 10, "清除云存档")) {
            // Cloud saving is switched off before the delete is requested, so the deletion is not
            // started with saving still enabled.
            LocalAndCloudMgr::Instance().SetCanSaveCloud(false);
            LocalAndCloudMgr::Instance().DeleteCloudSave([](bool) {});
        }
        if (Button(s(), r() + 11, "更多...")) Open(Type::Other, 1);
    }

    /// "页-", the page number and "页+" of every sub-panel but the miner's.
    void PageRow() {
        if (Button(s() + W(), r() + 1, "页-")) p_.curPage = std::max(0, p_.curPage - 1);
        // The result is ignored: this button only serves as the frame behind the page number.
        Button(s() + 2 * W(), r() + 1, "");
        Label(s() + 2 * W() + 0.2f * p_.width, Y(r() + 1) + 0.2f * p_.height, std::to_string(p_.curPage));
        if (Button(s() + 3 * W(), r() + 1, "页+")) p_.curPage = std::min(p_.maxPage, p_.curPage + 1);
    }

    /// Draws entries [40 × page, min(40 × (page + 1), count)) from `firstRow` down to row 13,
    /// then on in the next column; `onClick` gets the index of a clicked entry.
    template <class LabelOf, class OnClick>
    void List(std::size_t count, int firstRow, float scale, LabelOf labelOf, OnClick onClick, bool paged = true) {
        // If curPage points past the list, end becomes count, which is below begin, and the loop
        // draws nothing. The negative page is clamped before the product because begin is
        // unsigned.
        const std::size_t begin = paged ? static_cast<std::size_t>(p_.onePageNum) * std::max(0, p_.curPage) : 0;
        const std::size_t end = paged ? std::min(count, begin + static_cast<std::size_t>(p_.onePageNum)) : count;
        // With onePageLie 13 and firstRow 3 a column holds 11 entries, so entry 11 starts the
        // second column. firstRow must not exceed onePageLie, as this value is used as a divisor.
        const int perColumn = p_.onePageLie - firstRow + 1;
        for (std::size_t i = begin; i < end; ++i) {
            const int n = static_cast<int>(i - begin);
            const float x = s() + W() * static_cast<float>(1 + n / perColumn);
            // scale shrinks the button but not the grid step, so values below 1 leave gaps between
            // entries. onClick gets the index in the full list, not the one on the page.
            if (Button(x, firstRow + n % perColumn, labelOf(i), scale, scale)) onClick(i);
        }
    }

    void AddResouces() {
        PageRow();
        if (Button(s() + W(), r() + 2, "数量=9999999", 1.5f)) p_.ResouceNum = 9999999;
        if (Button(s() + 2 * W() + 0.5f * p_.width, r() + 2, "数量+100")) p_.ResouceNum += 100;
        // The amount has no lower limit: one press from 0 gives -100, and a click on an item then
        // passes -100 to ChangeItem, which takes items away.
        if (Button(s() + 3 * W() + 0.5f * p_.width, r() + 2, "数量-100")) p_.ResouceNum -= 100;
        Button(s() + 4 * W() + 0.5f * p_.width, r() + 2, "", 1.5f);
        Label(s() + 4 * W() + 0.7f * p_.width, Y(r() + 2) + 0.2f * p_.height,
              "资源数量" + std::to_string(p_.ResouceNum), 1.5f);
        // Rebuilt on every pass. Both callbacks index this filtered list, not ConfigList, so the
        // entry drawn and the item changed stay the same.
        std::vector<const ItemConfig*> items;
        for (const auto& row : ItemConfig::ConfigList())
            if (row->Type != 5) items.push_back(&*row);
        List(
            items.size(), r() + 3, 1,
            [&](std::size_t i) {
                std::string name = Formula::GetLanguage(items[i]->Name);
                // For this type Arg1 is the ID of a rune row, whose quality is appended to tell
                // apart runes that share a name. Without such a row the plain name is shown.
                if (items[i]->Type == 2)
                    if (const RuneConfig* rune = RuneConfig::GetConfigByID(items[i]->Arg1))
                        name += std::to_string(rune->Quality);
                return name;
            },
            [&](std::size_t i) { ItemManager::Instance().ChangeItem(items[i]->ID, p_.ResouceNum, true); });
    }

    void Roles() {
        PageRow();
        const auto& roles = RoleTypeConfig::ConfigList();
        CharacterManager& characters = CharacterManager::Instance();
        List(
            roles.size(), r() + 2, 1,
            [&](std::size_t i) {
                // Falls back to the numeric ID when the role has no config row.
                const PlayerCharacterConfig* config = characters.GetRoleConfig(roles[i]->ID, -1);
                return config ? Formula::GetLanguage(config->Name) : std::to_string(roles[i]->ID);
            },
            [&](std::size_t i) {
                const int id = roles[i]->ID;
                // In both modes the first click on a locked role only unlocks it; later clicks
                // raise its level or its star, depending on the open panel.
                if (!characters.IsUnlockRole(id))
                    characters.UnlockRole(id, true);
                else if (p_._openType == Type::UnlockRole)
                    characters.UpgradeRoleByID(id);
                else
                    characters.UpstarRoleByID(id);
            });
    }

    void FinishStage() {
        PageRow();
        if (Button(s() + W(), r() + 2, "模拟战斗过关", 1.2f)) p_.curTable = 0;
        if (Button(s() + 2 * W() + 0.2f * p_.width, r() + 2, "完成关卡")) p_.curTable = 1;
        if (Button(s() + 3 * W() + 0.2f * p_.width, r() + 2, "获取奖励")) p_.curTable = 2;
        if (Button(s() + 4 * W() + 0.2f * p_.width, r() + 2, "关卡敌人")) p_.curTable = 3;
        // Also a plain frame, four buttons wide, for the label drawn over it.
        Button(s() + 4 * W(), r() + 1, "", 4);
        const char* chosen = p_.curTable == 2 ? "获取奖励" : p_.curTable == 3 ? "关卡敌人" : p_.curTable == 1 ? "完成关卡"
                                                                                                   : "模拟战斗过关";
        Label(s() + 4 * W() + 0.2f * p_.width, Y(r() + 1) + 0.2f * p_.height, std::string("当前选择:") + chosen, 4);
        const auto& stages = StageConfig::ConfigList();
        // The last two config rows are not offered: 12 stages list 10. The size test keeps the
        // unsigned subtraction from wrapping when there are fewer than two.
        const std::size_t shown = stages.size() > 2 ? stages.size() - 2 : 0;
        List(
            shown, r() + 3, 0.95f,
            [&](std::size_t i) { return StageLabel(*stages[i]); },
            [&](std::size_t i) { OnStage(*stages[i]); });
    }

    void OnStage(const StageConfig& stage) {
        switch (p_.curTable) {
            case 0:
                // Table 0 does the work of the other three in one click: it grants the reward,
                // counts the kills and then finishes the stage.
                ItemManager::Instance().OpenAward(stage.Reward, nullptr, 1, true);
                CountEnemies(stage);
                Finish(stage);
                break;
            case 1: Finish(stage); break;
            case 2: ItemManager::Instance().OpenAward(stage.Reward, nullptr, 1, true); break;
            case 3: CountEnemies(stage); break;
            default: break;
        }
    }

    void Miner() {
        ImmediateGui::Box(At(s() + W(), r() + 1, 0.95f, 0.665f), "", button_);
        // The button call must come first in the condition. With the order swapped, the button
        // would not even be drawn while the function is closed.
        if (Button(s() + W(), r() + 1, "刷新黄金旷工", 0.95f, 0.665f) && OpenFuncManager::Instance().IsFuncOpen(MinerFuncID))
            MinerManager::Instance().RefreshRemainingChallengeCount();
        const auto& stages = MinerSatageConfig::ConfigList();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (stages[i]->IsInstanceLevel <= 0) continue;
            // The position comes from i, the index in the whole config list, so a skipped row
            // leaves its slot empty.
            const Rect rect{s() + p_.width + 0.7f * W() * static_cast<float>(i + 2), Y(r() + 1), 0.665f * p_.width,
                            0.665f * p_.height};
            ImmediateGui::Box(rect, "", button_);
            const bool on = p_.curPage == stages[i]->ID;
            // Toggle returns the new state, and only a change from off to on is acted on. Clicking
            // the selected stage again changes nothing, so these toggles act as radio buttons.
            if (ImmediateGui::Toggle(rect, on, fmt::format("第{0}关", stages[i]->ID), toggle_) && !on)
                p_.curPage = stages[i]->ID;
        }
        // An ID without a row, such as 0 when the config is empty, ends the panel here without a
        // wave list.
        const MinerSatageConfig* stage = MinerSatageConfig::GetConfigByID(p_.curPage);
        if (!stage || stage->MaxWave <= 0) return;
        // Paging is off because curPage is a stage ID here; as a page number it would shift the
        // list by whole pages.
        List(
            static_cast<std::size_t>(stage->MaxWave), r() + 2, 0.95f,
            [](std::size_t i) { return fmt::format("第{0}波", i + 1); },
            [&](std::size_t i) {
                MinerManager& miner = MinerManager::Instance();
                if (auto* record = miner.LocalData()) {
                    record->minerBattleData.StageID = p_.curPage;
                    // Waves count from 1 while entries count from 0, so the first entry stores
                    // wave 1. The record is written before entering the battle, so the chosen wave
                    // is in place by then; without a record the battle is entered all the same.
                    record->minerBattleData.CurWave = static_cast<int>(i + 1);
                    record->SaveFlag();
                }
                miner.FinishEnterBattle(p_.curPage, false);
            },
            false);
    }

    void Other() {
        PageRow();
        const float w15 = 1.5f;
        const float col2 = s() + 2 * W() + 0.5f * p_.width, col3 = s() + 3 * W() + p_.width;
        if (Button(s() + W(), r() + 2, "测试崩溃", w15)) SDKHelper::Instance().CrashTest();
        if (Button(col2, r() + 2, "增加时间(H)", w15)) AddHours();
        const std::string typed =
            ImmediateGui::TextField(At(col3, r() + 2, 0.75f), std::to_string(p_.HourNum), field_);
        // The field is refilled from HourNum on every pass, so text that does not parse is
        // dropped. Emptying the field therefore brings the last valid number back.
        if (auto hours = ParseInt(typed)) p_.HourNum = *hours;
        if (Button(s() + W(), r() + 3, "刷新小屋噩梦", w15)) DebuffInstanceManager::Instance().RefreshLevelsByDebug();
        if (Button(col2, r() + 3, "刷新小屋远征", w15)) ExpeditionInstanceManager::Instance().RefreshNewInstanceByDebug();
        if (Button(s() + W(), r() + 4, "切换攻击力显示", w15))
            CharacterContrBase::s_isGUI = !CharacterContrBase::s_isGUI;
        if (Button(col2, r() + 4, "完成首发任务", w15)) FinishBonusTasks();
        if (Button(col3, r() + 4, "杀敌通关", w15)) KillAllEnemies();
        if (Button(s() + W(), r() + 5, "完成成就任务", w15)) FinishAchievements();
        if (Button(col2, r() + 5, "过期当前角色礼包", w15)) ExpirePacks(GrowPackManager::Instance().ActivePackList());
        if (Button(col3, r() + 5, "过期当前资源礼包", w15))
            ExpirePacks(GrowPackManager::Instance().ActiveResoucePackList());
        if (Button(s() + W(), r() + 6, "下阵所有主线战斗角色", w15)) ClearMainLineUp();
        // Adds the phase's full total rather than the remainder, which covers whatever part is
        // still missing.
        if (Button(col2, r() + 6, "完成当前存钱罐进度", w15))
            if (const PiggyBankPhase* phase = PiggyBankManager::Instance().CurPhase())
                PiggyBankManager::Instance().AddProgress(phase->TotalProgress());
        if (Button(col3, r() + 6, "刷新小屋碎片", w15)) CharFragInstanceManager::Instance().RefreshLevelsByDebug();
    }

    void AddHours() {
        const auto* menu = UIManager::Instance().GetUIByName(MainMenuPath);
        // Works only while the main menu is showing, and only forwards: an hour count of 0 or less
        // is refused.
        if (p_.HourNum < 1 || !menu || !menu->IsShowing()) return;
        // Widened to 64 bits before multiplying, because 600000 hours are 2160000000 seconds, more
        // than an int holds.
        TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp() + static_cast<std::int64_t>(p_.HourNum) * 3600);
        // Cloud saving goes off before the restart, so it is already disabled when the game starts
        // over with the shifted clock. The restart hook is optional and therefore tested.
        LocalAndCloudMgr::Instance().SetCanSaveCloud(false);
        if (AccountManager::RestartGame) AccountManager::RestartGame();
    }

    // Not owned. The panel must outlive the pass, which exists for one Draw call only.
    GUITest& p_;
    engine::GuiStyle button_, label_, toggle_, field_;

public:
    static std::string StageLabel(const StageConfig& stage) {
        // The part after the dash is the remainder of the ID by a base that depends on the
        // chapter. Chapter 2 gives 200 + 99900 = 100100, so ID 100103 reads "2-3". The zero test
        // guards the modulo, for a chapter of -999.
        const int base = stage.Chapter * 100 + 99900;
        return std::to_string(stage.Chapter) + "-" + std::to_string(base != 0 ? stage.ID % base : stage.ID);
    }
    static void SaveGuides() {
        for (const auto& row : GuideConfig::ConfigList())
            if (row->IsSave == 1) GuideManager::Instance().SaveGuide(row->ID);
    }
    // Writes the level together with the experience listed for it, or 0 when the level has no row.
    // It does not broadcast, so callers that need listeners to react send UpHouseLevel themselves.
    static void SetHouseLevel(int level) {
        HouseManager& house = HouseManager::Instance();
        const HouseConfig* row = HouseConfig::GetConfigByID(level);
        house.Data().Exp = row ? row->Exp : 0;
        house.Data().Level = level;
        house.Data().SaveFlag();
    }
    static void SuperAccount() {
        SaveGuides();
        ItemManager& items = ItemManager::Instance();
        // Goes through the whole item config, including the type that the resource panel leaves
        // out.
        for (const auto& row : ItemConfig::ConfigList()) items.ChangeItem(row->ID, 9999999, true);
        CharacterManager& characters = CharacterManager::Instance();
        for (const auto& row : RoleTypeConfig::ConfigList()) {
            RoleInfo* info = characters.GetRoleInfo(row->ID);
            if (!info) {
                // A role not yet owned is created in the dictionary, and the list then receives a
                // pointer to that same entry. Entries must therefore keep their address while
                // further roles are added.
                info = &characters.Data().RoleInfoDic.emplace(row->ID, RoleInfo(row->ID)).first->second;
                characters.GetRoleInfoList().push_back(info);
            }
            info->roleLevel = 30;
            info->Star = 3;
            // Sent once per role, after its level and star are set, so listeners see the final
            // values.
            MsgManager::Instance().Broadcast(108);
            characters.Data().SaveFlag();
        }
        HouseManager& house = HouseManager::Instance();
        SetHouseLevel(house.MaxLevel);
        // The floor count equals the number of unlock levels, which opens every floor listed
        // there.
        house.CurMaxFloor = static_cast<int>(house.FloorUnlockLevels.size());
        MsgManager::Instance().Broadcast(BattleMsg::UpHouseLevel);
        // Comes last, so function unlocks are evaluated against the raised roles and house.
        OpenFuncManager::Instance().RefrshFuncOpen();
    }
    static void Finish(const StageConfig& stage) {
        MainLevelManager& levels = MainLevelManager::Instance();
        // Reset before FinishLevel, which gets the stage by its ID instead. InitTask follows, so
        // the wanted tasks are set up with the stage already finished.
        if (auto* record = levels.LocalData()) record->currentStage = -1;
        levels.FinishLevel(stage.ID);
        WantedTaskManager::Instance().InitTask();
    }
    /// Feeds the kill statistic with every enemy of the stage's four id and count lists;
    /// an entry that is not a whole number on either side is skipped.
    static void CountEnemies(const StageConfig& stage) {
        const std::pair<const std::string*, const std::string*> lists[] = {
            {&stage.NorEnemyIDList, &stage.NorEnemyNumList},
            {&stage.MidEnemyIDList, &stage.MidEnemyNumList},
            {&stage.SeniorEnemyIDList, &stage.SeniorEnemyNumList},
            {&stage.BoosEnemyIDList, &stage.BoosEnemyNumList},
        };
        for (const auto& [ids, nums] : lists) {
            // The cells are views into the stage's own strings and are valid only as long as those
            // are.
            const std::vector<std::string_view> idCells = Split(*ids), numCells = Split(*nums);
            // Ids and counts pair up by position, and surplus cells of the longer list are
            // ignored: ids "7,8,9" with counts "2,1" give two kills of 7 and one of 8.
            for (std::size_t i = 0; i < idCells.size() && i < numCells.size(); ++i) {
                const std::optional<int> id = ParseInt(idCells[i]), count = ParseInt(numCells[i]);
                if (!id || !count) continue;
                const SoldierConfig* soldier = SoldierConfig::GetConfigByID(*id);
                // An id without a soldier row still counts, with type 0.
                const int type = soldier ? soldier->Type : 0;
                // Triggers once per kill with an amount of 1, so a count of 3 gives three triggers
                // and a count of 0 or less gives none.
                for (int n = 0; n < *count; ++n)
                    LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, *id, type, -1, 1);
            }
        }
    }
    // Keeps empty cells so that positions still match between two lists: "3,,5" gives three cells.
    // An empty text gives one empty cell, which ParseInt then rejects.
    static std::vector<std::string_view> Split(std::string_view text) {
        std::vector<std::string_view> cells;
        while (true) {
            const std::size_t comma = text.find(',');
            cells.push_back(text.substr(0, comma));
            if (comma == std::string_view::npos) return cells;
            text.remove_prefix(comma + 1);
        }
    }
    static void KillAllEnemies() {
        SGameManager& game = SGameManager::Instance();
        // Does nothing outside a running battle. Each battle type has its own enemy manager, and
        // types not listed here are ignored.
        if (!game.GameIsStart) return;
        switch (game.CurBattleType) {
            case BattleTP::MainBattle: MainBattleEnemyMgr::Instance().DebugKillAllEnemy(); break;
            case BattleTP::DebuffInstance: DebuffInstanceBattleEnemyMgr::Instance().DebugKillAllEnemy(); break;
            case BattleTP::ExpeditionInstance: ExpeditionInstanceBattleEnemyMgr::Instance().DebugKillAllEnemy(); break;
            case BattleTP::CharFragInstance: CharFragInstanceBattleEnemyMgr::Instance().DebugKillAllEnemy(); break;
            default: break;
        }
    }
    static void FinishBonusTasks() {
        TaskDataManager& tasks = TaskDataManager::Instance();
        auto* record = tasks.LocalData();
        if (!record) return;
        const auto& rows = BonusTaskConfig::ConfigList();
        // Starts at the saved index and leaves earlier tasks alone: with 3 saved and 10 rows, rows
        // 3 to 9 are filled. A negative index is treated as 0, because the cast to an unsigned
        // type would otherwise skip everything.
        for (std::size_t i = static_cast<std::size_t>(std::max(0, record->BonusTaskGetPro)); i < rows.size(); ++i) {
            TaskData& task = record->BonusTaskDic[rows[i]->ID];
            // The lookup above creates a missing entry, so the ID has to be written as well as the
            // progress.
            task.TaskID = rows[i]->ID;
            task.CurPro = rows[i]->AllPro;
            record->SaveFlag();
            MsgManager::Instance().Broadcast(BattleMsg::EndBonusTask);
        }
    }
    static void FinishAchievements() {
        AchievementManager& achievements = AchievementManager::Instance();
        for (Achievement* a : achievements.CurChapterList())
            if (const auto* config = a ? a->Config() : nullptr) a->m_progress = config->Target;
        // Progress is written directly into the achievements, so the manager is told once, after
        // the loop. Null entries and those without a config are skipped.
        achievements.OnAchievementDataChanged();
    }
    static void ExpirePacks(const GrowPackManager::PackList& packs) {
        auto* record = GrowPackManager::Instance().LocalData();
        if (!record) return;
        for (const auto& pack : packs) {
            const auto* config = pack ? pack->Config() : nullptr;
            if (!config) continue;
            // Only packs that already have a time entry are touched; the entry is set to the
            // current time, and none is added or removed.
            if (auto entry = record->unLockTimeDic.find(config->ID); entry != record->unLockTimeDic.end())
                entry->second = TimeTools::GetTimeStamp();
        }
    }
    static void ClearMainLineUp() {
        CharacterManager& characters = CharacterManager::Instance();
        // Covers sites 0 to 5 and clears just those present in the dictionary, so empty sites
        // cause no call.
        for (int site = 0; site < 6; ++site)
            if (characters.Data().BattleRoleDic.count(site)) characters.SetRoleInfoSite(site, -1);
    }
};

}  // namespace

void DeveloperPanel::Draw(GUITest& panel) { Pass(panel).Draw(); }

// Only stores the function; nothing is drawn until GUITest calls it. The signature is the same in
// both builds, so callers need no condition of their own.
void DeveloperPanel::Install() { GUITest::Contents() = &DeveloperPanel::Draw; }

#else

void DeveloperPanel::Draw(GUITest&) {}

void DeveloperPanel::Install() {}

#endif
