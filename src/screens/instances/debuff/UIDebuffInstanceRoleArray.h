#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/instances/debuff/ElementDebuffInstanceRole.h"
#include "screens/instances/debuff/ExComDebuffInstanceAddRole.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The debuff instance's line-up: six seats on the house floors, the owned roles to pick
/// from, the bonds the seated roles form, their total power, and the start of the first
/// level not yet won. Every change goes through `DebuffInstanceManager`, which saves it;
/// the screen keeps only what it shows. Opened by the hub without arguments. Main thread
/// only.
class UIDebuffInstanceRoleArray : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceRoleArray";
    static constexpr const char* FriendInfoPath = "Prefabs/UI/Role/Canvas_FriendInfo";
    static constexpr int SeatCount = 6;
    static constexpr int BondSlotCount = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One bond slot.
    struct BondSlot {
        engine::Ref<engine::UiRect> rect;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::UiRect> label;
    };

    /// Every role cell filled since the list was last rebuilt (a recycled cell may repeat).
    std::vector<ElementDebuffInstanceRole*> elements;
    std::array<std::unique_ptr<ExComDebuffInstanceAddRole>, SeatCount> seats;
    std::array<BondSlot, BondSlotCount> bondSlots;
    std::unique_ptr<ExComFriendBuffInfo> exCom_FriendBuffInfo;
    engine::Ref<RondixVerticalRect> roleList;
    engine::Ref<engine::Button> button_FriendInfo;
    engine::Ref<engine::Text> text_AllPower;
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void SetRoleBattle();
    void Refresh();
    void OnRefrshRoleList();
    void RefreshPower();
    void SetRoleFriend();
    void OnRefreshRoleElement(int row, ElementDebuffInstanceRole& cell);
    /// Selects the role, or deselects it on a second tap.
    void SetSelect(ElementDebuffInstanceRole& cell, int roleId);
    /// Seats the selected role on `site`; nothing without a selection.
    void OnClickAdd(int site);
    void OnClickFriendBuff(int slot);
    void OnClickFriendInfo();
    void ClosePanel();
    void OnStartBtnClicked();

private:
    /// Bond slot k's bond (id and buff level) from the manager's own tables: the k-th
    /// active one, then the partly met ones; null past both.
    const std::pair<const int, int>* BondOf(int slot) const;
    void OnRoleChanged(MsgArgs*) { Refresh(); }
    MsgManager::Handler handler = MsgManager::MsgDelegate::Bind(this, &UIDebuffInstanceRoleArray::OnRoleChanged);
};
