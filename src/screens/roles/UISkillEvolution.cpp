/*
 * Shows a role's skill evolution as a row of nodes, with the current skill and the upgrade
 * material beside them. OnShow takes the material from the level 1 row, draws everything through
 * Refresh and then listens for changes to that item. A click on a node opens one of two pop-ups,
 * whose result comes back through OnResult and leads to a redraw or to the shop. The listener is
 * tied to the item it was registered for, and both OnClose and the destructor remove it.
 */
#include "screens/roles/UISkillEvolution.h"

#include <functional>

#include "config/CharacterSkillEvolutionConfig.h"
#include "config/FuncOpenConfig.h"
#include "config/ItemConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "screens/roles/RoleScreenParts.h"
#include "screens/roles/UISkillEvolutionInfo.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

const CharacterSkillEvolutionConfig* Row(int roleId, int level) {
    return CharacterManager::Instance().GetCharacterSkillEvolutionConfig(roleId, level);
}

}  // namespace

// Covers a screen destroyed without a close; after a normal close listenedItem is -1 and nothing
// happens.
UISkillEvolution::~UISkillEvolution() { Listen(false); }

void UISkillEvolution::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    engine::UiRect* material = ChildRect(root, "Img_BG/_Material");
    recTrans_NumBg = ChildRect(material, "_NumBg");
    image_NumIcon = Child<engine::Image>(material, "_NumBg/Image_Icon");
    text_Num = Child<engine::Text>(material, "_NumBg/Text_Num");
    recTrans_Name = ChildRect(material, "_Name");
    text_ItemName = Child<engine::Text>(material, "_Name/Text_Name");
    image_NameIcon = Child<engine::Image>(material, "_Name/Image_Icon");
    text_Source = Child<engine::Text>(material, "Text_Source");
    text_Locked = Child<engine::Text>(material, "Text_Locked");
    image_SkillIcon = Child<engine::Image>(root, "Img_BG/_CurSkill/Image_Icon");
    text_SkillName = Child<engine::Text>(root, "Img_BG/_CurSkill/Text_Name");
    text_SkillDes = Child<engine::Text>(root, "Img_BG/_CurSkill/Text_Des");
    button_Return = Child<engine::Button>(root, "Img_BG/Button_Return");
    for (int n = 0; n < NodeCount; ++n) {
        engine::UiRect* node = ChildRect(root, "Img_BG/SkillTree/_SkillI (" + std::to_string(n) + ")");
        Node& cell = nodes[static_cast<std::size_t>(n)];
        cell.progress = Child<engine::Image>(node, "Image_Progress");
        cell.button = Child<engine::Button>(node, "Button_Skill");
        cell.icon = Child<engine::Image>(node, "Button_Skill");
        cell.newSkillLock = ChildRect(node, "Image_Lock");
        cell.red = ChildRect(node, "_Red");
    }
}

void UISkillEvolution::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UISkillEvolution::OnClickReturn);
}

// Moves the item listener. Any earlier registration is removed first, so calling it twice with
// true never leaves two. The value -1 stands for no item in both itemType and listenedItem.
void UISkillEvolution::Listen(bool on) {
    // Removal uses listenedItem, because OnShow may already have put another role's material in
    // itemType. HasInstance keeps a late destructor from calling on an item manager that no longer
    // exists.
    if (listenedItem != -1 && ItemManager::HasInstance()) ItemManager::Instance().RemoveItemListener(listenedItem, itemListener);
    listenedItem = -1;
    if (!on || itemType == -1) return;
    ItemManager::Instance().AddItemListener(itemType, itemListener);
    listenedItem = itemType;
}

void UISkillEvolution::OnShow(const ShowArgs& args) {
    const int* role = RequiredShowArg<int>(args, 0, "UISkillEvolution", "a role id");
    roleId = role ? *role : -1;
    if (!role) return;
    const CharacterSkillEvolutionConfig* first = Row(roleId, 1);
    // This item drives the count, icon and name on the screen for all levels, while OnResult reads
    // the cost item of the clicked row.
    itemType = first ? first->CostItemType : -1;
    Refresh();
    Listen(true);
    const int guide = CommonData::Current().SkillEvolutionGuideId;
    // The guide is started on each show until it is recorded as saved.
    if (!GuideManager::Instance().IsSaveGuide(guide)) GuideManager::Instance().StartGuide(guide);
}

void UISkillEvolution::Refresh() {
    RefreshRes();
    CharacterManager& roles = CharacterManager::Instance();
    // A role without role info is drawn at evolution level 1, so its first node counts as reached.
    const int level = roles.GetRoleInfo(roleId) ? roles.GetSkillEvolutionLevel(roleId) : 1;
    const int roleLevel = roles.GetLevelByRoleID(roleId);
    for (int n = 0; n < NodeCount; ++n) {
        Node& node = nodes[static_cast<std::size_t>(n)];
        const CharacterSkillEvolutionConfig* row = Row(roleId, n + 1);
        const SkillBaseConfig* skill = row ? SkillBaseConfig::GetConfigByID(row->SkillID) : nullptr;
        const bool reached = n + 1 <= level;
        if (node.icon) CSExtention::SetGray(node.icon.get(), reached);
        // Levels rise with n, so the last assignment wins. At level 3 nodes 0, 1 and 2 are reached
        // and curConfig ends as the skill of node 2, or an earlier one if that skill has no
        // config.
        if (reached && skill) curConfig = skill;
        // Index n stands for level n + 1, so n == level is the next one to gain: at level 3 it is
        // node 3, for level 4. The dot depends on the role's level and not on the material held.
        ExComParts::Show(node.red, row && n == level && roleLevel >= row->UnlockRoleLevel);
        if (node.button) {
            // Refresh runs again after each success, and without this a click would open one
            // pop-up for every refresh so far.
            node.button->onClick().RemoveAllListeners();
            node.button->onClick().AddListener([this, n] { OnClickNode(n + 1); });
        }
        const bool newSkill = row && row->EvolutionNewSkill >= 1;
        // Other nodes keep the icon they already have.
        if (newSkill && skill) RoleScreenParts::SetIcon(node.icon.get(), skill->Icon);
        ExComParts::Show(node.newSkillLock, newSkill && !reached);
        if (node.progress) node.progress->SetFillAmount(reached ? 1.0f : 0.0f);
    }
    SetCurSkill();
}

// Without a reached skill that has a config, the panel keeps its content.
void UISkillEvolution::SetCurSkill() {
    if (!curConfig) return;
    if (text_SkillName) text_SkillName->SetText(Formula::GetLanguage(curConfig->Name));
    if (text_SkillDes) text_SkillDes->SetText(Formula::GetLanguage(curConfig->Des));
    RoleScreenParts::SetIcon(image_SkillIcon.get(), curConfig->Icon);
}

// Switches the material panel between a locked notice and the count, name and source. The level 2
// row decides, as it is the first evolution to gain: if it asks for role level 20, level 19 is
// locked and level 20 is not. Without that row the threshold is 0.
void UISkillEvolution::RefreshRes() {
    CharacterManager& roles = CharacterManager::Instance();
    const CharacterSkillEvolutionConfig* second = Row(roleId, 2);
    const int lockLevel = second ? second->UnlockRoleLevel : 0;
    const bool locked = roles.GetLevelByRoleID(roleId) < lockLevel;
    ExComParts::Show(text_Locked, locked);
    if (locked && text_Locked) text_Locked->SetText(Formula::FormatLanguage(LockedText, lockLevel));
    ExComParts::Show(recTrans_NumBg, !locked);
    ExComParts::Show(recTrans_Name, !locked);
    ExComParts::Show(text_Source, !locked);
    if (text_Source) {
        const FuncOpenConfig* source = FuncOpenConfig::GetConfigByID(MaterialSourceFunc);
        const int stage = source ? source->UnlockValue : 0;
        // The text reads chapter-stage. GetChapterID supplies the chapter and the last two digits
        // the stage, so an UnlockValue of 305 ends in "-5".
        text_Source->SetText(Formula::FormatLanguage(
            SourceText, std::to_string(MainLevelManager::Instance().GetChapterID(stage)) + "-" + std::to_string(stage % 100)));
    }
    ItemManager& items = ItemManager::Instance();
    engine::Sprite* icon = items.GetItemIconSpirte(itemType);
    if (image_NumIcon) image_NumIcon->SetSprite(icon);
    if (image_NameIcon) image_NameIcon->SetSprite(icon);
    if (text_Num) text_Num->SetText(Formula::FormatNumber(static_cast<double>(items.Item().Item(itemType))));
    // The lookup yields a pointer to the stored pointer, hence the double dereference below; a
    // null result leaves the name unchanged.
    ItemConfig* const* item = ItemConfig::ConfigDic().TryGet(itemType);
    if (text_ItemName && item) text_ItemName->SetText(Formula::GetLanguage((*item)->Name));
}

void UISkillEvolution::OnClickNode(int level) {
    const CharacterSkillEvolutionConfig* row = Row(roleId, level);
    // A missing row falls back to the plain pop-up.
    const char* popup = row && row->EvolutionNewSkill > 0 ? UISkillEvolutionInfoNewSkill::Path : UISkillEvolutionInfo::Path;
    UIManager::Instance().Show(popup, {roleId, level, std::function<void(int)>([this, level](int r) { OnResult(level, r); })});
}

// Handles the pop-up's answer for one level: 0 redraws the screen, -1 opens the shop for the
// missing material, and other values are ignored.
void UISkillEvolution::OnResult(int level, int result) {
    if (result == 0) {
        Refresh();
        return;
    }
    if (result != -1) return;
    const CharacterSkillEvolutionConfig* row = Row(roleId, level);
    if (!row) return;
    // The shop is given the shortfall and not the full price: a cost of 30 with 12 held asks for
    // 18.
    const std::int64_t missing = row->CostItemNum - ItemManager::Instance().Item().Item(row->CostItemType);
    UIHud::OpenScreen(ShopPopupPath, {row->CostItemType, missing, ShortText});
}

void UISkillEvolution::OnClickReturn() { UIManager::Instance().Close(Path); }

void UISkillEvolution::OnClose() {
    Listen(false);
    // Refresh assigns curConfig only when it finds a reached skill, so a value kept from this role
    // could otherwise appear for the next one.
    curConfig = nullptr;
    roleId = -1;
    itemType = -1;
}
