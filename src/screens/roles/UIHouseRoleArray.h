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
#include "framework/MsgArgs.h"
#include "framework/MsgManager.h"
#include "screens/roles/ElementRole.h"
#include "screens/roles/ExComAddRole.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

class RondixVerticalRect;

/// The page behind the Role tab: the line-up on the house's six battle sites, every role
/// (owned first), three bond slots with their tooltip and the total power. A role is
/// placed in two steps: its level screen's pitch button sends `UI_StartPitchRole`, which
/// switches to the placing layout, and the next tap on a site puts it there. The rules
/// live in the role and bond managers; this page follows their messages and redraws.
class UIHouseRoleArray : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_HouseRoleArray";
    static constexpr const char* FriendInfoPath = "Prefabs/UI/Role/Canvas_FriendInfo";
    static constexpr const char* NewFriendPath = "Prefabs/UI/Community/Friend/Canvas_NewFriendActive";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr int SiteCount = 6;
    static constexpr int BondSlots = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The role being placed; -1 until the first `UI_StartPitchRole`.
    int sSelectRole = -1;
    /// The bond manager's effective and waiting bonds: bond id to buff level.
    std::map<int, int> friendEffectiveDic;
    std::map<int, int> waitFriendDic;
    /// The effective bonds seen at the last bond refresh.
    std::vector<int> oldFriendList;

    engine::Ref<engine::UiRect> recTrans_Top, recTrans_Button_Mask, recTrans_ArrayBtns, recTrans_RoleArrange;
    engine::Ref<engine::UiRect> recTrans_SelectRole;
    engine::Ref<engine::Button> button_SelectReturn;
    engine::Ref<engine::Button> button_FriendInfo;
    engine::Ref<RondixVerticalRect> loop_RoleList;
    engine::Ref<engine::Text> text_AllPower;
    std::array<engine::Ref<engine::Button>, BondSlots> button_FriendBuff;
    std::array<engine::Ref<engine::Image>, BondSlots> image_FriendBuffIcon;
    std::array<engine::Ref<engine::UiRect>, BondSlots> recTrans_FriendBuffEmpty;
    std::array<std::unique_ptr<ExComAddRole>, SiteCount> exCom_AddRole;
    std::unique_ptr<ExComFriendBuffInfo> exCom_FriendBuffInfo;
    std::unique_ptr<ElementRole> element_SelectRoleInfo;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    ~UIHouseRoleArray() override;

    /// Line-up layout when `placing` is false, placing layout for `sSelectRole` otherwise.
    void OnSwitchPanel(bool placing);
    void OnClickToPitchRole(MsgArgs* args);
    void OnPitchRoleEnd(MsgArgs*) { OnSwitchPanel(false); }
    void OnRefrshRoleList(MsgArgs* = nullptr);
    void SetRoleBattle(MsgArgs* = nullptr);
    void SetRoleFriend();
    void OnClickFriendBuff(int slot);
    void OnClickFriendInfo();

private:
    void SetUIType();
    void SetPower();
    void Listen(bool on);

    std::vector<std::pair<int, MsgManager::Handler>> busHandlers_;
};
