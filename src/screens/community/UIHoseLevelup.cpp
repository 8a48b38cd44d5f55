/*
 * Draws the house from HouseManager's state and runs the purchase of experience with bricks. A
 * show reads the level's config rows, reveals the pieces and floors reached so far and fills in
 * the numbers through Refresh. A purchase first rolls the bar and only then calls Refresh, which
 * on a level-up goes on to drop the new piece in and open its pop-up. The steps share curLevel,
 * curConfig and lastConfig, which ReadConfigs sets together, and barValue and barMax, which hold
 * what the bar displays and not the house's real experience.
 */
#include "screens/community/UIHoseLevelup.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/HouseConfig.h"
#include "config/TrapConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/community/TrapManager.h"
#include "engine/anim/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/community/HouseGuides.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {

constexpr const char* UnlockSound = "Unlock";
constexpr int ShopFunc = 122;
constexpr int BrickShortTip = 500123;
constexpr int FloorConditionText = 105;
constexpr int LevelText = 106;
constexpr int BuffNameText = 51001;
constexpr float DropHeight = 10;
constexpr float DropTime = 0.4f;

// The prefix ends in an open bracket that this closes: "Content/Image_AttBG/_Att (" with 0 gives
// "Content/Image_AttBG/_Att (0)".
std::string Indexed(const std::string& prefix, int i) { return prefix + std::to_string(i) + ")"; }

int RoleOnSite(int site) {
    const RoleInfo* info = CharacterManager::Instance().GetRoleInfoBySite(site);
    return info ? info->roleId : -1;
}

}  // namespace

void UIHoseLevelup::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIHoseLevelup::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    text_AttNumHP = Child<engine::Text>(root, "Content/Image_AttBG/LC_500055/Text_AttNumHP");
    button_FitemtInfo = Child<engine::Button>(root, "Content/Image_AttBG/Button_FitemtInfo");
    recTrans_MaxLabel = ExComParts::ChildRect(root, "Content/LC_500159");
    recTrans_WoodNumPoster = ExComParts::ChildRect(root, "Content/_WoodNumPoster");
    image_Wood = Child<engine::Image>(root, "Content/_WoodNumPoster/Icon_Wood");
    text_WoodNum = Child<engine::Text>(root, "Content/_WoodNumPoster/Text_WoodNum");
    exObj_MoneyBtn = ExComParts::Wrap<ExObjMoneyBtn>(root, "Content/ExObj_MoneyBtn");
    image_Progress = Child<engine::Image>(root, "Content/Progress");
    text_Progress = Child<engine::Text>(root, "Content/Progress/Text_Progress");
    text_Level = Child<engine::Text>(root, "Content/Progress/Level");
    recTrans_RoomTower = ExComParts::ChildRect(root, "Node_Rooms/_Room_Tower");
    vfx_Unlock = Child<engine::ParticleSystem>(root, "Node_Rooms/_Room_Tower/_Vfx_Building_Unlock1");
    recTrans_Traps = ExComParts::ChildRect(root, "Node_Rooms/_Traps");
    image_Actor06 = Child<engine::Image>(root, "Image_Actor06");
    for (int i = 0; i < BuffRows; ++i) {
        const std::string row = Indexed("Content/Image_AttBG/_Att (", i);
        text_AttNames[i] = Child<engine::Text>(root, row);
        text_AttNums[i] = Child<engine::Text>(root, row + "/Text_AttNum");
    }
    for (int i = 0; i < FloorCount; ++i) {
        const std::string lock = Indexed("Node_Rooms/_Room_Tower/Node_BuildingSceneUI/Lock/_LockFloor (", i);
        recTrans_LockFloors[i] = ExComParts::ChildRect(root, lock);
        text_Conditions[i] = Child<engine::Text>(root, lock + "/Image/Text_Condition");
        engine::UiRect* slot = ExComParts::ChildRect(root, Indexed("Node_Rooms/_Room_Tower/Node_BuildingSceneUI/PosRoot/_ArrayRoleInfo (", i));
        // Without its slot a floor gets no role widget and its entry stays null, which is why
        // later uses test the pointer first.
        if (!slot) continue;
        exCom_ArrayRoleInfos[i] = ExComArrayRoleInfo::CreateInstance();
        if (exCom_ArrayRoleInfos[i]) EngineHelper::AddChildNodeToParentNode(slot, exCom_ArrayRoleInfos[i]->recTrans.get());
    }
    for (int i = 0; i < TrapPictures; ++i) image_Traps[i] = Child<engine::Image>(root, Indexed("Node_Rooms/_Traps/_Trap (", i));
}

void UIHoseLevelup::OnAwake() {
    SetIsAdaptAnchors(true);
    engine::Transform* tower = recTrans_RoomTower ? recTrans_RoomTower.get() : nullptr;
    engine::Transform* pieces = tower && tower->childCount() > 0 ? tower->GetChild(0) : nullptr;
    // Sorts the children of the tower's first child into two tables by name prefix and hides them.
    // The object names are the keys that FitmentUnlock is looked up by, so renaming a piece in the
    // prefab cuts it off from its config row. Children with other names stay as they are.
    for (int i = 0; pieces && i < pieces->childCount(); ++i) {
        engine::SceneObject* piece = pieces->GetChild(i)->gameObject();
        const std::string& name = piece->name();
        if (name.starts_with("Fitment_")) {
            unlockAtrbObjDic[name] = piece;
        } else if (name.starts_with("Floor_")) {
            unlockFloorDic[name] = piece;
        } else {
            continue;
        }
        piece->SetActive(false);
    }
    if (button_FitemtInfo) button_FitemtInfo->onClick().AddListener(this, &UIHoseLevelup::OnClickFitmentInfo);
    if (exObj_MoneyBtn && exObj_MoneyBtn->button_self)
        exObj_MoneyBtn->button_self->onClick().AddListener(this, &UIHoseLevelup::OnClickBuyExp);
}

void UIHoseLevelup::OnShow(const ShowArgs&) {
    // Removing before adding keeps a single registration if the screen is shown again without a
    // close in between.
    ItemManager::Instance().RemoveItemListener(HouseManager::BrickItem, brickListener_);
    ItemManager::Instance().AddItemListener(HouseManager::BrickItem, brickListener_);
    // Must come first: the pieces are chosen by curLevel, and Refresh computes the bar from both
    // config rows.
    ReadConfigs();
    ShowReachedPieces();
    const HouseManager& house = HouseManager::Instance();
    const int floors = std::min<int>(FloorCount, static_cast<int>(house.FloorUnlockLevels.size()));
    for (int i = 0; i < floors; ++i) {
        // CurMaxFloor is a count and i an index: with 2 floors open, indexes 0 and 1 show their
        // roles and index 2 shows its lock with the level it needs.
        const bool open = i < house.CurMaxFloor;
        if (open) {
            ShowFloor(i);
            continue;
        }
        if (exCom_ArrayRoleInfos[i]) ExComParts::Show(exCom_ArrayRoleInfos[i]->recTrans, false);
        ExComParts::Show(recTrans_LockFloors[i], true);
        if (text_Conditions[i]) text_Conditions[i]->SetText(Formula::FormatLanguage(FloorConditionText, house.FloorUnlockLevels[i]));
    }
    Refresh(false);
    if (image_Actor06) IconSprites::SetByLang(image_Actor06.get(), "Image_Actor06");
}

void UIHoseLevelup::OnClose() { ItemManager::Instance().RemoveItemListener(HouseManager::BrickItem, brickListener_); }

void UIHoseLevelup::ExitUI() { UIManager::Instance().Close(Path); }

void UIHoseLevelup::ReadConfigs() {
    const HouseManager& house = HouseManager::Instance();
    curLevel = house.GetHouseLevel();
    // The level can run one past MaxLevel once the last row is completed, so both lookups are
    // capped. With MaxLevel 30, level 31 still reads rows 30 and 29, which keeps the last level's
    // bar on display.
    curConfig = HouseConfig::GetConfigByID(std::min(curLevel, house.MaxLevel));
    lastConfig = HouseConfig::GetConfigByID(std::min(curLevel - 1, house.MaxLevel - 1));
}

void UIHoseLevelup::ShowReachedPieces() {
    for (const HouseConfig* row : HouseConfig::ConfigList()) {
        // Stopping at the first higher row relies on the config list being in ascending ID order.
        // Pieces are only switched on here, never off.
        if (row->ID > curLevel) break;
        if (row->FitmentUnlock.empty()) continue;
        auto& table = row->Unlock != 0 ? unlockFloorDic : unlockAtrbObjDic;
        if (auto it = table.find(row->FitmentUnlock); it != table.end() && it->second) it->second->SetActive(true);
    }
}

void UIHoseLevelup::ShowFloor(int floor) {
    if (floor < 0 || floor >= FloorCount) return;
    if (auto& widget = exCom_ArrayRoleInfos[floor]) {
        ExComParts::Show(widget->recTrans, true);
        widget->SetExCom(RoleOnSite(floor), nullptr);
    }
    ExComParts::Show(recTrans_LockFloors[floor], false);
}

// Redraws the numbers from HouseManager, but takes the level and config rows as ReadConfigs last
// left them. With the flag set it also starts the level-up presentation, so a plain show passes
// false.
void UIHoseLevelup::Refresh(bool withLevelupEffects) {
    const HouseManager& house = HouseManager::Instance();
    if (text_AttNumHP) text_AttNumHP->SetText(Formula::FormatNumber(house.HouseCurHP()));
    for (int i = 0; i < BuffRows; ++i) {
        if (text_AttNames[i]) text_AttNames[i]->SetText(Formula::GetLanguage(BuffNameText + i));
        // Buff types count from 1 while rows count from 0, so row 0 shows type 1. A type with no
        // entry shows 0.
        const auto it = house.FitmentBuffTypeDic.find(i + 1);
        const float value = it == house.FitmentBuffTypeDic.end() ? 0 : it->second;
        if (text_AttNums[i]) text_AttNums[i]->SetText(Formula::FormatNumber(value));
    }
    if (text_Level) text_Level->SetText(Formula::FormatLanguage(LevelText, curLevel));
    const int exp = house.GetHouseExp();
    const bool maxed = exp >= house.MaxExp;
    ExComParts::Show(recTrans_MaxLabel, maxed);
    const int lastExp = lastConfig ? lastConfig->Exp : 0;
    // Config experience is cumulative, so the bar works on differences. With rows at 100 and 250
    // and experience 180, it shows 80/150. The lower bound of 1 avoids a zero capacity, and the
    // one on the value below keeps a sliver visible at the start of a level: experience 100 shows
    // 1/150.
    const int capacity = std::max(1, (curConfig ? curConfig->Exp : 0) - lastExp);
    const int value = maxed ? capacity : std::max(1, exp - lastExp);
    SetBar(static_cast<float>(value), static_cast<float>(capacity));
    if (text_Progress) text_Progress->SetText(fmt::format("{0}/{1}", value, capacity));
    if (exObj_MoneyBtn) {
        if (exObj_MoneyBtn->button_self) exObj_MoneyBtn->button_self->SetInteractable(house.MaxLevel >= curLevel);
        ExComParts::Show(exObj_MoneyBtn->recTrans, !maxed);
    }
    ExComParts::Show(recTrans_WoodNumPoster, !maxed);
    RefreshBricks();
    if (!withLevelupEffects) return;
    RestartEffect();
    PresentNewPiece();
}

// The two arguments exist to fit the item listener and are ignored; the brick count is read
// afresh, so Refresh can call this without any. The owned count is highlighted while it is below
// the cost.
void UIHoseLevelup::RefreshBricks(int, int) {
    if (!text_WoodNum) return;
    const std::int64_t bricks = ItemManager::Instance().Brick();
    const int cost = curConfig ? curConfig->Cost : 0;
    text_WoodNum->SetText(Formula::StrRed(Formula::FormatNumber(static_cast<double>(bricks)), bricks < cost) + "/" +
                          Formula::FormatNumber(cost));
}

void UIHoseLevelup::RestartEffect() {
    if (!vfx_Unlock) return;
    vfx_Unlock->Stop();
    vfx_Unlock->Play();
}

// Expects ReadConfigs to have run for the new level, since the piece comes from curConfig. Levels
// without a piece, and the step past MaxLevel, present nothing.
void UIHoseLevelup::PresentNewPiece() {
    const HouseManager& house = HouseManager::Instance();
    if (!curConfig || curConfig->FitmentUnlock.empty() || curLevel > house.MaxLevel) return;
    const bool floor = curConfig->Unlock == 1;
    // The newest floor is the last open one: with 3 floors open, that is index 2.
    if (floor) ShowFloor(house.CurMaxFloor - 1);
    auto& table = floor ? unlockFloorDic : unlockAtrbObjDic;
    const auto it = table.find(curConfig->FitmentUnlock);
    DropIn(it == table.end() ? nullptr : it->second.get(), floor);
}

void UIHoseLevelup::DropIn(engine::SceneObject* piece, bool floor) {
    // Copied now so that the pop-up describes the level that started this drop, even if curLevel
    // changes before the piece lands.
    const int level = curLevel;
    auto present = [level] { UIManager::Instance().Show(NewPiecePath, ShowArgs{level}); };
    auto landed = [this, floor, present] {
        if (floor) {
            RestartEffect();
            if (recTrans_RoomTower) engine::Tweens::ShakePosition(recTrans_RoomTower.get(), 0.2f, 10, 10, 90, true);
        }
        present();
    };
    // A piece absent from the prefab skips the fall, but the pop-up still opens.
    if (!piece) {
        landed();
        return;
    }
    piece->SetActive(true);
    engine::Transform* t = piece->transform();
    // The resting place is read before the piece is lifted, because it is the target the tween
    // returns to.
    const engine::Vector3 rest = t->localPosition();
    t->SetLocalPosition(rest + engine::Vector3{0, DropHeight, 0});
    engine::Tweens::LocalMove(t, rest, DropTime)->SetEase(engine::Ease::Linear).OnComplete(landed);
}

void UIHoseLevelup::SetBar(float value, float max) {
    barMax = max;
    // Remembered even without an image, because RollBar's tween starts from this value.
    barValue = value;
    if (image_Progress) image_Progress->SetFillAmount(max > 0 ? std::clamp(value / max, 0.0f, 1.0f) : 0);
}

void UIHoseLevelup::SetProgressText(float value, float max) {
    if (text_Progress) text_Progress->SetText(fmt::format("{0}/{1}", value, max));
}

void UIHoseLevelup::RollBar(float target, std::function<void()> done) {
    if (exObj_MoneyBtn && exObj_MoneyBtn->button_self) exObj_MoneyBtn->button_self->SetInteractable(false);
    // The button is enabled before done runs, so that the Refresh inside done has the last word
    // and can disable it again past MaxLevel.
    auto finish = [this, done = std::move(done)] {
        if (exObj_MoneyBtn && exObj_MoneyBtn->button_self) exObj_MoneyBtn->button_self->SetInteractable(true);
        done();
    };
    auto step = [this](float v) {
        SetBar(v, barMax);
        SetProgressText(v, barMax);
    };
    // With no image to animate, the end state is applied at once so that done still runs.
    if (!image_Progress) {
        step(target);
        finish();
        return;
    }
    engine::Tweens::To<float>(image_Progress.get(), [this] { return barValue; }, step, target, CommonData::Current().ProEndTime)
        ->OnComplete(finish);
}

void UIHoseLevelup::OnClickBuyExp() {
    HouseManager& house = HouseManager::Instance();
    if (house.MaxLevel < curLevel || !curConfig) return;
    // Taken before the purchase, because a level-up replaces curConfig and the report at the end
    // must carry the price of this purchase.
    const int cost = curConfig->Cost;
    const std::int64_t bricks = ItemManager::Instance().Brick();
    // A shortfall buys nothing. With 30 bricks against a cost of 50, the shop pop-up is asked for
    // the missing 20; while the shop function is closed, a message appears instead.
    if (bricks < cost) {
        if (OpenFuncManager::Instance().IsFuncOpen(ShopFunc))
            UIManager::Instance().Show(BuyPopupToShopPath, ShowArgs{HouseManager::BrickItem,
                                                                    static_cast<std::int64_t>(cost - bricks), BrickShortTip});
        else
            ExComHitMessage::HitItemLess(HouseManager::BrickItem);
        return;
    }
    AudioManager::Instance()->PlaySoloSE(UnlockSound, 1);
    const int oldLevel = curLevel;
    house.GetMoreExp();
    curLevel = house.GetHouseLevel();
    const int exp = house.GetHouseExp();
    if (curLevel > oldLevel) {
        ReadConfigs();
        // barMax still holds the old level's capacity, so the bar first fills to its end and then
        // restarts on the new scale. With rows at 100 and 250, going from 240 to 260 rolls from
        // 140 to 150, and Refresh then shows 10 of the next level's span.
        RollBar(barMax, [this] { Refresh(true); });
    } else {
        const int lastExp = lastConfig ? lastConfig->Exp : 0;
        const int capacity = std::max(1, (curConfig ? curConfig->Exp : 0) - lastExp);
        const int target = exp < house.MaxExp ? std::max(1, exp - lastExp) : capacity;
        // Set before the roll, since each tween step draws against barMax. The target follows the
        // same formula as Refresh, so the bar does not jump when the roll ends.
        barMax = static_cast<float>(capacity);
        RollBar(static_cast<float>(target), [this] {
            Refresh(false);
            HouseGuides::AfterPurchase();
        });
    }
    // Sent without waiting for the roll, with the level and experience reached by this purchase.
    SDKHelper::Instance().Dot(DotID::HouseUp, HouseManager::BrickItem, cost, false, {curLevel, exp});
}

void UIHoseLevelup::OnClickFitmentInfo() { UIManager::Instance().Show(PartsPath); }

void UIHoseLevelup::RefreshTrapConfigData() {
    const auto& placed = TrapManager::Instance().GetTrapData();
    for (int i = 0; i < TrapPictures; ++i) {
        // Placed traps are keyed from 1, so picture 0 looks up key 1. A missing entry or an id of
        // 0 or less hides the picture.
        const auto it = placed.find(i + 1);
        const int trap = it == placed.end() ? -1 : it->second;
        ExComParts::Show(image_Traps[i], trap > 0);
        if (trap <= 0 || !image_Traps[i]) continue;
        const TrapConfig* row = TrapConfig::GetConfigByID(trap);
        image_Traps[i]->SetSprite(row ? IconSprites::Get(row->Icon) : nullptr);
    }
}
