#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

class ExComFriendBuffInfo;
class RondixVerticalRect;

/// A self-contained arrangement panel: a role tab with the owned roles sorted by quality
/// or power, whose cells seat a role on the chosen battle site, the effective bonds with
/// their tooltip and a way to the bond list, and a trap tab without content. Its return
/// button hands control back to the owner's action. Main thread only.
class ExComTacticsArrange {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_TacticsArrange";
    static constexpr const char* FriendInfoPath = "Prefabs/UI/Role/Canvas_FriendInfo";
    static constexpr int RoleTab = 1;
    static constexpr int TrapTab = 2;
    static constexpr int BondSlotCount = 3;

    struct BondSlot {
        engine::Ref<engine::UiRect> rect;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::UiRect> label;
    };

    /// The bond manager's effective bonds (bond id to buff level) as last read.
    std::map<int, int> friendEffectiveDic;
    std::function<void()> _callBack;
    int _PosIndex = -1;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Toggle> toggle_RoleArrange;
    engine::Ref<engine::Toggle> toggle_TrapArrange;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_RoleArrange;
    engine::Ref<engine::Toggle> toggle_Sort;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Button> button_FriendInfo;
    std::unique_ptr<ExComFriendBuffInfo> exCom_FriendBuffInfo;
    std::array<BondSlot, BondSlotCount> bondSlots;

    explicit ExComTacticsArrange(engine::UiRect* root);
    ExComTacticsArrange(const ExComTacticsArrange&) = delete;
    ExComTacticsArrange& operator=(const ExComTacticsArrange&) = delete;
    /// Unhooks the controls, which may outlive the widget.
    ~ExComTacticsArrange();
    /// A new panel over an unparented instance of the template, bound; null when it is missing.
    static std::unique_ptr<ExComTacticsArrange> CreateInstance();
    /// Binds the buttons, the sort toggle and the list's cells; the role and sort toggles on.
    void OnInite();

    /// Opens on `tab` (`RoleTab` or `TrapTab`); `callback` runs once when the panel closes.
    void SetExCom(int tab, std::function<void()> callback);
    /// Empties the list and runs the owner's action once. Also the return button's action.
    void CloseExCom();
    /// Draws the visible cells again.
    void RefreshList();
    /// Sorts the owned roles in place: by quality, higher first, with the sort toggle on,
    /// else by power, higher first; equal ones by lower role id.
    void SortRoleList();
    /// Shows the tooltip of the effective bond of `slot` under that slot.
    void OnClickFriendBuff(int slot);

private:
    void OnClickReturn() { CloseExCom(); }
    void OnClickFriendInfo();
    void OnRoleToggle(bool on);
    void OnTrapToggle(bool) {}
    void OnSortToggle(bool);
    void ListenTabs(bool on);
    void FillBondSlots();

    bool tabsHeard_ = false;
    std::array<std::optional<engine::HandlerKey>, BondSlotCount> slotKeys_;
};
