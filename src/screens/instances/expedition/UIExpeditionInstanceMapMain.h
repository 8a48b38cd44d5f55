/*
 * Declares the expedition screen, which keeps only display state of its own, and the small pop-up
 * behind its info button. Node references are filled by FindMember and may be empty when the
 * template lacks a node. The refresh methods read the managers anew and take no data, so they can
 * serve as event listeners and be called directly.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/instances/expedition/ExpeditionMapMainCells.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The screen over the expedition map: the day's time left, the two keys, the gathered
/// buffs and the line-up with its slide-in role panel. Touches pass through to the map,
/// which calls back only to open the role panel.
class UIExpeditionInstanceMapMain : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain";
    static constexpr const char* InfoPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceInfo";
    static constexpr const char* DoctorPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceDoctor";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    // Sizes the seat array and bounds the loops over it; the template numbers its seats from 0 to
    // 5 accordingly.
    static constexpr int SeatCount = 6;
    // Id of the language text for a locked seat; the unlock level is put into it.
    static constexpr int ConditionText = 511076;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIExpeditionInstanceMapMain() override;

    engine::Ref<engine::Text> text_ExpeditionInstanceTimer;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<RondixVerticalRect> loop_BuffList;
    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::UiRect> recTrans_Image_WarningBG;
    engine::Ref<engine::UiRect> recTrans_Image_NewHRBG;
    engine::Ref<engine::UiRect> recTrans_RoleOnline;
    engine::Ref<RondixVerticalRect> loop_RoleOffline;
    engine::Ref<engine::Button> button_OfflineReturn;
    engine::Ref<engine::Button> button_Doctor;
    engine::Ref<engine::Button> button_Switch;
    engine::Ref<engine::UiRect> recTrans_UpperLeftRect;
    engine::Ref<engine::Text> text_Key1Num;
    engine::Ref<engine::Text> text_Key2Num;
    engine::Ref<engine::Button> button_Return;
    // Indexed by seat number. An entry is null when its node was not found, so it is tested before
    // use.
    std::array<std::unique_ptr<ElementExpeditionInstanceMapMainOnlineRole>, SeatCount>
        element_ExpeditionInstanceMapMainOnlineRoleArray;

    bool m_isOpenRoleArray = false;
    // Seconds since the timer text was last redrawn by Update.
    float curTime = 0;
    AnimationManager::Anims m_roleAnis;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Opens the role panel with its tween; nothing when it is open.
    void OpenRoleArray();
    // Sets the panel to the given state even if it has that state already, with or without the
    // tween, and always clears the selected role.
    void OpenRoleArray(bool isOpen, bool isPlayAni);

    void RefreshKeyItems();
    void SetTimer();
    void RefreshBuffList();
    void RefreshRoleOnline();
    void RefreshRoleOffline();
    // Called each frame by Update; shows at most one of the two bubbles.
    void UpdateTips();

private:
    void SetUIType();
    void OnClickReturn();
    void OnClickSeat(int site);
    void Update();
    void OnBuffRow(int row, ElementExpeditionInstanceMapMainBuff& cell);
    void OnRoleRow(int row, ElementExpeditionInstanceMapMainOffLineRole& cell);
    // Must be called with false before the screen goes away, since the handlers point into it.
    void Subscribe(bool on);
    void OnKeyChanged(int, int) { RefreshKeyItems(); }
    void OnSeatChanged(MsgArgs*);

    // Kept as a member because adding and removing must use the same handler.
    ItemManager::ItemListener::Handler keyListener =
        ItemManager::ItemListener::Bind(this, &UIExpeditionInstanceMapMain::OnKeyChanged);
    MsgManager::Handler seatHandler = MsgManager::MsgDelegate::Bind(this, &UIExpeditionInstanceMapMain::OnSeatChanged);
    // Holds a meaningful key only while subscribed is true.
    engine::HandlerKey updateKey{};
    bool subscribed = false;
};

/// The expedition's rules: all text is in the template.
class UIExpeditionInstanceInfo : public NuvoFramework::HotFix::BaseUI {
public:
    // Must equal InfoPath of the screen above, which opens this pop-up by that path.
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceInfo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;

private:
    void CloseSelf();
};
