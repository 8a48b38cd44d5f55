/*
 * Binds the template's slots to item ids, keeps their numbers current and animates icons flying
 * into them. FindMember collects the slots, then OnAwake fills the id-keyed maps that the later
 * methods look up. Item listeners are attached only between OnShow and OnClose, while the two bus
 * messages that change the slots stay registered from OnAwake to the destructor. The per-frame
 * countdown serves the PHYSICAL slot alone and is switched only through SetCountdown. FlyItem is
 * the static way in for other screens and reaches the bar through selfUI.
 */
#include "ui/popups/UIHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "data/CommonData.h"
#include "data/account/AccountManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "engine/core/Time.h"
#include "engine/core/UIChanges.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/AnimBundle.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {

using Persistent = NuvoFramework::Persistent::ItemManager;

// One slot's fixed data: the item it counts, the function id stored for it and the prefab that
// flies into it. The order of kSlots must match the numbers of the template's slot nodes.
struct SlotRow {
    int itemId;
    int funcId;
    const char* flyPath;
};

// Slot index is the row's position.
constexpr SlotRow kSlots[UIHud::SlotCount] = {
    {Persistent::COIN, 111, "Prefabs/UI/Common/_Image_Coin"},
    {Persistent::DIAMONDS, 111, "Prefabs/UI/Common/_Image_Diamonds"},
    {Persistent::PHYSICAL, 0, "Prefabs/UI/Common/_Image_Physical"},
    {Persistent::WOOD, 116, "Prefabs/UI/Common/_Image_Wood"},
    {Persistent::BRICK, 0, "Prefabs/UI/Common/_Image_Brick"},
    {Persistent::SWEEPS, 101, "Prefabs/UI/Common/_Image_Sweeps"},
    {Persistent::INVACATION, 0, "Prefabs/UI/Common/_Image_Invacation"},
};

// The anchor is the alignment's number (`HudAnchor`).
std::optional<engine::TextAlignment> ReadAnchor(const std::any* a) {
    // A missing value, one that is not an int, or one outside 0 to LowerRight gives no anchor, so
    // the cast below stays in range.
    const int* v = a ? std::any_cast<int>(a) : nullptr;
    if (!v || *v < 0 || *v > HudAnchor::Of(engine::TextAlignment::LowerRight)) return std::nullopt;
    return static_cast<engine::TextAlignment>(*v);
}

// An absent argument or one of another type reads as false.
bool ReadBool(MsgArgs* args, int i) {
    const std::any* a = args ? args->Get(i) : nullptr;
    const bool* v = a ? std::any_cast<bool>(a) : nullptr;
    return v && *v;
}

// The item ids from `from` on; entries of another type are skipped.
std::vector<int> ReadIds(MsgArgs* args, int from) {
    std::vector<int> ids;
    if (!args) return ids;
    // No count is consulted: the loop ends at the first index for which Get returns null.
    for (int i = from; const std::any* a = args->Get(i); ++i)
        if (const int* v = std::any_cast<int>(a)) ids.push_back(*v);
    return ids;
}

const CommonData& Common() { return CommonData::Current(); }

std::int64_t Count(int itemId) { return Persistent::Instance().Item().Item(itemId); }

std::string PhysText(const std::string& count) {
    return fmt::format("{0}/{1}", count, AccountManager::Instance().MaxPhysical());
}

}  // namespace

UIHud::~UIHud() {
    if (selfUI == this) selfUI = nullptr;
    // The frame handler is bound to this object and must be dropped before the object goes.
    SetCountdown(false);
    // The bar outlives its screens but not a restart of the screen manager: leave the bus then.
    if (MsgManager::HasInstance()) {
        MsgManager::Instance().UnRegister(BattleMsg::HUDState, MsgManager::MsgDelegate::Bind(this, &UIHud::HUDStateChange));
        MsgManager::Instance().UnRegister(BattleMsg::HUDStateDelta,
                                          MsgManager::MsgDelegate::Bind(this, &UIHud::HuDStateChangeDelta));
    }
}

void UIHud::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    SetIsAdaptAnchors(true);
}

void UIHud::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    recTrans_Node_HUD = dynamic_cast<engine::UiRect*>(EngineHelper::FindTheChildNode(root, "_Node_HUD"));
    for (int i = 0; i < SlotCount; ++i) {
        // Nodes are named "ExObj_Item (0)" to "ExObj_Item (6)". A missing one leaves a null entry,
        // which BindSlots logs and later code skips.
        auto* slot = dynamic_cast<engine::UiRect*>(
            EngineHelper::FindTheChildNode(root, "_Node_HUD/ExObj_Item (" + std::to_string(i) + ")"));
        exObj_ItemArray[i] = slot ? std::make_unique<ExObjItem>(slot) : nullptr;
    }
}

void UIHud::OnAwake() {
    // Comes first, because the PHYSICAL lookup below and AttachTaps both read the maps it fills.
    BindSlots();
    if (ExObjItem* phys = exObjItemDic[Persistent::PHYSICAL]) {
        recTrans_RecoverBG = dynamic_cast<engine::UiRect*>(EngineHelper::FindTheChildNode(phys->recTrans.get(), "_RecoverBG"));
        text_PhysRecoverTimer =
            EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(recTrans_RecoverBG.get(), "PhysRecoverTimer");
    }
    AttachTaps();
    layoutGroup = recTrans_Node_HUD ? recTrans_Node_HUD->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
    MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Bind(this, &UIHud::HUDStateChange));
    MsgManager::Instance().Register(BattleMsg::HUDStateDelta, MsgManager::MsgDelegate::Bind(this, &UIHud::HuDStateChangeDelta));
}

void UIHud::BindSlots() {
    for (int i = 0; i < SlotCount; ++i) {
        const SlotRow& row = kSlots[i];
        // These three maps are filled even when the slot node is missing, so path and function
        // lookups do not depend on the template.
        ItemPath[row.itemId] = row.flyPath;
        itemIdBtnIndexDic[row.itemId] = i;
        itemFuncID[row.itemId] = row.funcId;
        ExObjItem* slot = exObj_ItemArray[i].get();
        if (!slot) {
            Log::Error("UIHud: the template has no slot " + std::to_string(i), LogColor::red);
            continue;
        }
        exObjItemDic[row.itemId] = slot;
        itemButtonDic[row.itemId] = slot->button_self;
    }
}

// Slots without a button are skipped. SWEEPS and INVACATION get no handler, and COIN gets an empty
// one.
void UIHud::AttachTaps() {
    auto tap = [this](int itemId, std::function<void()> fn) {
        auto it = itemButtonDic.find(itemId);
        if (it != itemButtonDic.end() && it->second) it->second->onClick().AddListener(std::move(fn));
    };
    tap(Persistent::COIN, [] {});
    tap(Persistent::DIAMONDS, [this] { OnClickShop(Persistent::DIAMONDS); });
    tap(Persistent::BRICK, [this] { OnClickShop(Persistent::BRICK); });
    tap(Persistent::WOOD, [this] { OnClickWood(); });
    tap(Persistent::PHYSICAL, [this] { OnClickPhys(); });
}

void UIHud::OnShow(const ShowArgs&) {
    ListenToItems(true);
    RefreshHub();
    // OnClose turned the countdown off. It resumes here only if the slot is visible; otherwise it
    // waits for a message that shows the slot.
    if (IsSlotShown(Persistent::PHYSICAL)) SetCountdown(true);
    if (ExObjItem* sweeps = exObjItemDic[Persistent::SWEEPS])
        IconSprites::SetByLang(sweeps->image_Icon.get(), "Common_icon_Ticket1");
}

void UIHud::OnClose() {
    ListenToItems(false);
    SetCountdown(false);
}

// Adding and removing must pair each item with the same method. PHYSICAL has its own because its
// text also carries the maximum.
void UIHud::ListenToItems(bool on) {
    Persistent& items = Persistent::Instance();
    for (const SlotRow& row : kSlots) {
        const auto listener = row.itemId == Persistent::PHYSICAL ? Persistent::ItemListener::Bind(this, &UIHud::RefreshPh)
                                                                 : Persistent::ItemListener::Bind(this, &UIHud::RefreshItemNum);
        if (on) items.AddItemListener(row.itemId, listener);
        else items.RemoveItemListener(row.itemId, listener);
    }
}

void UIHud::Dispose() {
    // The static pointer must not outlive its bar; a pointer to another bar is left alone.
    if (selfUI == this) selfUI = nullptr;
}

void UIHud::SetCountdown(bool on) {
    if (on == countdownOn_) return;
    countdownOn_ = on;
    // On removal the driver is touched only if it still exists, since the destructor also comes
    // through here.
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIHud::onUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIHud::onUpdate);
}

// Reads the stored count instead of adding the reported change, so a repeated notification does no
// harm.
void UIHud::RefreshItemNum(int itemId, int) {
    auto it = exObjItemDic.find(itemId);
    if (it != exObjItemDic.end() && it->second && it->second->text_Num)
        it->second->text_Num->SetText(Formula::FormatNumber(static_cast<double>(Count(itemId))));
}

void UIHud::RefreshPh(int, int) {
    ExObjItem* phys = exObjItemDic[Persistent::PHYSICAL];
    if (phys && phys->text_Num)
        phys->text_Num->SetText(PhysText(Formula::FormatNumber(static_cast<double>(Count(Persistent::PHYSICAL)))));
}

void UIHud::RefreshHub() {
    for (const auto& [itemId, slot] : exObjItemDic) RefreshItemNum(itemId, 0);
}

engine::TextAlignment UIHud::CurHudAnchor() const {
    return layoutGroup ? layoutGroup->childAlignment : engine::TextAlignment::UpperLeft;
}

ExObjItem* UIHud::GetCurHudActiveState(int itemId) const {
    if (!itemButtonDic.contains(itemId)) return nullptr;
    auto it = exObjItemDic.find(itemId);
    return it == exObjItemDic.end() ? nullptr : it->second;
}

bool UIHud::IsSlotShown(int itemId) const {
    auto it = exObjItemDic.find(itemId);
    return it != exObjItemDic.end() && it->second && it->second->recTrans && it->second->recTrans->gameObject()->IsActiveSelf();
}

void UIHud::SetAnchor(MsgArgs* args) {
    // Without a valid anchor the old alignment stays, and the callers still apply the rest of the
    // message.
    std::optional<engine::TextAlignment> anchor = ReadAnchor(args ? args->Get(0) : nullptr);
    if (!anchor) {
        Log::Warning("UIHud: the message carries no anchor", LogColor::yellow);
        return;
    }
    if (layoutGroup) {
        layoutGroup->childAlignment = *anchor;
        engine::UIChanges::NoteLayout();
    }
}

// operator[] adds a null entry for a listed id without a slot, so exObjItemDic may hold nulls and
// lookups must test the pointer as well as the key.
void UIHud::HideDisabledPlus() {
    for (int itemId : ItemDisabledAddFunc)
        if (ExObjItem* slot = exObjItemDic[itemId]) ExComParts::Show(slot->image_Plus.get(), false);
}

// Sets the whole bar: argument 0 is the anchor, 1 whether slots can be tapped, and the ids to show
// start at 2. All slots are hidden first, so one that is not listed stays hidden; ids without a
// slot are skipped.
void UIHud::HUDStateChange(MsgArgs* args) {
    SetAnchor(args);
    SetCountdown(false);
    const bool clickable = ReadBool(args, 1);
    for (auto& slot : exObj_ItemArray) {
        if (!slot) continue;
        if (slot->recTrans) slot->recTrans->gameObject()->SetActive(false);
        if (slot->button_self) slot->button_self->SetInteractable(clickable);
        ExComParts::Show(slot->image_Plus.get(), clickable);
    }
    for (int itemId : ReadIds(args, 2)) {
        ExObjItem* slot = exObjItemDic.contains(itemId) ? exObjItemDic[itemId] : nullptr;
        if (!slot || !slot->recTrans) continue;
        slot->recTrans->gameObject()->SetActive(true);
        if (itemId == Persistent::PHYSICAL) SetCountdown(true);
    }
    // Must come last, because the first loop has just shown the plus sign on every slot of a
    // clickable bar.
    HideDisabledPlus();
}

// Changes only the listed slots and leaves the others as they are. Argument 2 says show or hide,
// so the ids start at 3 here.
void UIHud::HuDStateChangeDelta(MsgArgs* args) {
    SetAnchor(args);
    const bool clickable = ReadBool(args, 1);
    const bool show = ReadBool(args, 2);
    for (int itemId : ReadIds(args, 3)) {
        ExObjItem* slot = exObjItemDic.contains(itemId) ? exObjItemDic[itemId] : nullptr;
        if (!slot || !slot->recTrans) continue;
        const bool wasShown = slot->recTrans->gameObject()->IsActiveSelf();
        if (slot->button_self) slot->button_self->SetInteractable(clickable);
        ExComParts::Show(slot->image_Plus.get(), clickable);
        slot->recTrans->gameObject()->SetActive(show);
        if (itemId == Persistent::PHYSICAL && wasShown != show) SetCountdown(show);
    }
    HideDisabledPlus();
}

void UIHud::UpdatePhysRecover() {
    sTimer += engine::Time::deltaTime();
    if (sTimer < 0.5f) return;
    sTimer = 0;
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    if (account && Persistent::Instance().Physical() < AccountManager::Instance().MaxPhysical()) {
        ExComParts::Show(recTrans_RecoverBG.get(), true);
        // lastPhysRecoverTime is in milliseconds and the interval in seconds: an interval of 300
        // puts the next recovery 300,000 ms after the last.
        const std::int64_t next = account->lastPhysRecoverTime +
                                  static_cast<std::int64_t>(Common().Phys_AutoRecoverTimer * 1000);
        if (text_PhysRecoverTimer)
            text_PhysRecoverTimer->SetText(TimeTools::GetTimeWithFreeFormat_MillSecond(next - TimeTools::GetTimeMillisStamp()));
    } else if (recTrans_RecoverBG && recTrans_RecoverBG->gameObject()->IsActiveSelf()) {
        recTrans_RecoverBG->gameObject()->SetActive(false);
    }
}

// If the function is closed, only FuncOpenDesHit is called and the screens stay as they are.
// Otherwise the other screens are closed, the main menu is opened before it is told to switch tab,
// and the shop comes up last.
void UIHud::OnClickShop(int itemId) {
    if (!OpenFuncManager::Instance().IsFuncOpen(itemFuncID[itemId])) {
        OpenFuncManager::Instance().FuncOpenDesHit(itemFuncID[itemId]);
        return;
    }
    UIManager::Instance().CloseAll(false, false, false);
    OpenScreen("Prefabs/UI/Common/Canvas_MainMenuBtns");
    // Listeners get a pointer to this local, valid only until the method returns.
    MsgArgs tab(MsgArgs::Array{MainMenuBtsTP::Board});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
    OpenScreen("Prefabs/UI/Shop/Canvas_NewShop");
}

// Same gate and tab message as OnClickShop, but the main menu screen is not opened here.
void UIHud::OnClickWood() {
    const int funcId = itemFuncID[Persistent::WOOD];
    if (!OpenFuncManager::Instance().IsFuncOpen(funcId)) {
        OpenFuncManager::Instance().FuncOpenDesHit(funcId);
        return;
    }
    UIManager::Instance().CloseAll(false, false, false);
    MsgArgs tab(MsgArgs::Array{MainMenuBtsTP::Board});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
    OpenScreen("Prefabs/UI/Community/Woodshed/Canvas_Build_Woodshed");
}

void UIHud::OnClickPhys() { OpenScreen("Prefabs/UI/Shop/Canvas_BuyPhy"); }

bool UIHud::TryOpenScreen(const std::string& path, const char* owner, const ShowArgs& args) {
    return UIManager::Instance().ShowOrLog(path, owner, args) != nullptr;
}

void UIHud::OpenScreen(const std::string& path, const ShowArgs& args) {
    try {
        UIManager::Instance().Show(path, args);
    } catch (const GameException& e) {
        Log::Error("UIHud: cannot open " + path + ": " + e.what(), LogColor::red);
    }
}

// Shows a passing value without touching the stored count; digits are written in full, not through
// FormatNumber.
void UIHud::ShowSlotCount(int itemId, std::int64_t count) {
    ExObjItem* slot = exObjItemDic[itemId];
    if (!slot || !slot->text_Num) return;
    slot->text_Num->SetText(itemId == Persistent::PHYSICAL ? PhysText(std::to_string(count)) : std::to_string(count));
}

bool UIHud::FlyItem(int itemId, std::int64_t addNum, engine::Transform* start, std::int64_t startNum,
                    std::function<void()> end) {
    // Id 1000 still flies, 1001 does not. When the result is false `end` is not run, so the caller
    // must not wait for it.
    if (itemId > 1000) return false;
    // Looked up on first use and kept until Dispose or the destructor clears it.
    if (!selfUI) selfUI = dynamic_cast<UIHud*>(UIManager::Instance().GetUIByName(Path));
    return selfUI && selfUI->Fly(itemId, addNum, start, startNum, std::move(end));
}

bool UIHud::Fly(int itemId, std::int64_t addNum, engine::Transform* start, std::int64_t startNum,
                std::function<void()> end) {
    auto it = exObjItemDic.find(itemId);
    if (it == exObjItemDic.end() || !it->second || !it->second->recTrans) return false;
    ShowSlotCount(itemId, startNum);
    const CommonData& common = Common();
    // One icon per unit up to CoinExplodeNum, and one icon even for an amount of zero.
    std::int64_t copies = std::min<std::int64_t>(addNum, common.CoinExplodeNum);
    if (copies < 2) copies = 1;
    // Shared by the callbacks below, which may run after this method has returned, so the state
    // cannot sit on the stack.
    struct Roll {
        std::int64_t count, step, end, copies, arrived = 0;
        bool allEnded = false, finished = false;
        std::function<void()> endCallBack{};
    };
    // Adding 10 to 100 with 3 icons gives step 3 and end 110; the division leaves 1 over, which
    // arrive makes up.
    auto roll = std::make_shared<Roll>(Roll{startNum, addNum / copies, startNum + addNum, copies});
    roll->endCallBack = std::move(end);
    const engine::Vector3 from = start ? start->position() : it->second->recTrans->position();
    // The flight may report its end in the frame of the last arrival, before it: the saved
    // count is shown once both happened. The bar may go while icons fly, so each step finds it again.
    auto finish = [roll, itemId] {
        if (roll->finished || !roll->allEnded || roll->arrived < roll->copies) return;
        roll->finished = true;
        // Runs before the bar is looked up, so the caller's action does not depend on the bar
        // still existing.
        if (roll->endCallBack) roll->endCallBack();
        if (selfUI) selfUI->RefreshItemNum(itemId, 0);
    };
    auto arrive = [roll, itemId, finish] {
        ++roll->arrived;
        roll->count += roll->step;
        // Jumps to the end once less than a step remains: from 100 to 110 by 3 the text reads 103,
        // 106, then 110 in place of 109.
        if (roll->end - roll->count < roll->step) roll->count = roll->end;
        if (selfUI) selfUI->ShowSlotCount(itemId, roll->count);
        finish();
    };
    auto done = [roll, finish] {
        roll->allEnded = true;
        finish();
    };
    GameDriver::Instance()->StartRoutine(NuvoFramework::NuvoTool::AnimBundle::IGenerateTargetUI(
        from, it->second->recTrans->position(), static_cast<int>(copies), common.CoinExplodeRange, common.CoinExplodeTime,
        common.CoinExplodeFly, ItemPath[itemId], RootAniTrans(), arrive, done, common.CoinSecondsTime));
    return true;
}
