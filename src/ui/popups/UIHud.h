#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "ui/widgets/ExObj/ExObjItem.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The bar of currency slots over the other screens. Screens pick its slots, their
/// alignment and whether they can be tapped through `HUDState` / `HUDStateDelta`; reward
/// screens fly icons into it with `FlyItem`. Main thread only.
class UIHud : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr int SlotCount = 7;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::map<int, std::string> ItemPath;
    std::map<int, int> itemIdBtnIndexDic;
    std::map<int, ExObjItem*> exObjItemDic;
    std::map<int, engine::Ref<engine::Button>> itemButtonDic;
    engine::Ref<engine::UiRect> recTrans_RecoverBG;
    engine::Ref<engine::Text> text_PhysRecoverTimer;
    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    std::map<int, int> itemFuncID;
    std::vector<int> ItemDisabledAddFunc{100, 105, 111};
    float sTimer = 0.5f;
    /// The loaded bar, cached by `FlyItem`; cleared when that bar goes.
    static inline UIHud* selfUI = nullptr;
    engine::Ref<engine::UiRect> recTrans_Node_HUD;
    std::array<std::unique_ptr<ExObjItem>, SlotCount> exObj_ItemArray;

    ~UIHud() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void Dispose() override;

    void RefreshItemNum(int itemId, int change);
    void RefreshPh(int itemId, int change);
    void RefreshHub();
    engine::TextAlignment CurHudAnchor() const;
    /// The slot of an item id that has a button, else null.
    ExObjItem* GetCurHudActiveState(int itemId) const;
    /// Whether the slot of `itemId` is shown.
    bool IsSlotShown(int itemId) const;

    void HUDStateChange(MsgArgs* args);
    void HuDStateChangeDelta(MsgArgs* args);
    void onUpdate() { UpdatePhysRecover(); }
    void UpdatePhysRecover();

    /// Flies `addNum` worth of icons from `start` into the slot of `itemId`, rolling its
    /// count up from `startNum`; `end` runs once all have arrived. False, and nothing
    /// happens, for ids above 1000, a bar never loaded, or an id without a slot.
    static bool FlyItem(int itemId, std::int64_t addNum, engine::Transform* start, std::int64_t startNum,
                        std::function<void()> end);

    /// Opens a screen reached from a widget; a screen that cannot be loaded is logged
    /// rather than thrown into the tap's handler.
    static void OpenScreen(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args = {});
    /// `OpenScreen` that answers whether the screen came up, so a caller that handed it an
    /// end action can run that action itself when it did not; `owner` heads the log line.
    static bool TryOpenScreen(const std::string& path, const char* owner,
                              const NuvoFramework::UI::Base::ShowArgs& args = {});

private:
    void SetUIType();
    void BindSlots();
    void AttachTaps();
    void ListenToItems(bool on);
    /// Subscribes the countdown to the per-frame handler at most once.
    void SetCountdown(bool on);
    void SetAnchor(MsgArgs* args);
    void HideDisabledPlus();
    void OnClickShop(int itemId);
    void OnClickWood();
    void OnClickPhys();
    void ShowSlotCount(int itemId, std::int64_t count);
    bool Fly(int itemId, std::int64_t addNum, engine::Transform* start, std::int64_t startNum, std::function<void()> end);

    bool countdownOn_ = false;
};
