#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

class RondixVerticalRect;
class BaseScrollElement;
struct CharacterEquipmentConfig;
namespace NuvoFramework::Persistent {
struct RoleInfo;
}

/// The equipment of one role: its level and bonuses, six rune slots opened by role level,
/// four bonus entries, and the rune bag where owned runes of one type are fitted, taken
/// out and merged into the next rank. Shown with [0] `int` role id; the role is owned and
/// has equipment (the caller checks both). The rules belong to the role manager.
class UIEquipmentMain : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_EquipmentMain";
    static constexpr const char* ExpeditionMapPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain";
    static constexpr int SlotCount = 6;
    static constexpr int EntryCount = 4;
    static constexpr int RuneTypeCount = 4;
    static constexpr int RuneSourceFunc = 137;
    static constexpr int LevelText = 106;
    static constexpr int SlotLockText = 105;
    static constexpr int RuneWordText = 511002;
    static constexpr int EntryRuneText = 511015;
    static constexpr int EntryLevelText = 511090;
    static constexpr int NotEnoughText = 511030;
    static constexpr int TopRankText = 511031;
    static constexpr int QualityText = 511039;
    static constexpr int RuneSourceText = 511088;
    /// Text 514000 + t names rune type t.
    static constexpr int RuneTypeTextBase = 514000;
    static constexpr const char* MergeColor = "#903434";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::UiRect> select;
        engine::Ref<engine::UiRect> unlocked;
        engine::Ref<engine::UiRect> add;
        engine::Ref<engine::Image> runeIcon;
        engine::Ref<engine::Text> runeLevel;
        engine::Ref<engine::UiRect> locked;
        engine::Ref<engine::UiRect> tipAnchor;
    };
    struct Entry {
        engine::Ref<engine::UiRect> active;
        engine::Ref<engine::UiRect> inactive;
        engine::Ref<engine::Text> condition;
        engine::Ref<engine::Text> desc;
    };
    struct Section {
        engine::Ref<engine::Button> header;
        engine::Ref<engine::Image> headerIcon;
        engine::Ref<engine::Text> headerName;
        engine::Ref<engine::Text> headerDesc;
        engine::Ref<engine::UiRect> arrow;
        engine::Ref<engine::UiRect> inSlot;
        engine::Ref<engine::Image> inSlotIcon;
        engine::Ref<engine::Text> inSlotLevel;
        engine::Ref<engine::Text> inSlotDesc1;
        engine::Ref<engine::Text> inSlotDesc2;
        engine::Ref<engine::Button> remove;
        engine::Ref<RondixVerticalRect> list;
        engine::Ref<engine::UiRect> noRune;
        engine::Ref<engine::UiRect> noRuneLocked;
        engine::Ref<engine::Text> noRuneCondition;
        engine::Ref<engine::Button> toStages;
        engine::Ref<engine::UiRect> noRuneUnlocked;
        engine::Ref<engine::Button> toExpedition;
    };

    int roleID = 0;
    const CharacterEquipmentConfig* m_config = nullptr;
    int m_curSelectedSlotIdx = -1;
    int m_curSelectedRuneType = -1;
    int m_curSelectedRune = -1;
    std::vector<int> runeByTypes;
    /// Each slot's lock as the last show found it.
    std::array<bool, SlotCount> slotUnlocked{};

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_TypeName;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_AttackAdd;
    /// `text_RuneAttackAdd`, `text_RuneAttackSpeedAdd`, `text_RuneCriticalPossibilityAdd`,
    /// `text_RuneCriticalHitAdd`: types 1 to 4.
    std::array<engine::Ref<engine::Text>, RuneTypeCount> text_RuneAdd;
    std::array<Slot, SlotCount> slots;
    std::array<Entry, EntryCount> entries;
    std::array<Section, RuneTypeCount> sections;
    engine::Ref<engine::UiRect> recTrans_Entries;
    engine::Ref<engine::UiRect> recTrans_RuneBag;
    engine::Ref<engine::UiRect> recTrans_LockTip;
    engine::Ref<engine::Text> text_LockTip;
    engine::Ref<engine::Button> button_LockTipClose;
    engine::Ref<engine::Button> button_Install;
    engine::Ref<engine::Button> button_Merge;
    engine::Ref<engine::Text> text_Merge;
    engine::Ref<engine::Toggle> toggle_AutoAll;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Back;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override {}

    void RefreshBaseInfo();
    void RefreshBaseChangableInfo();
    void RefreshBaseSlots();
    void RefreshChangeAbleSlots();
    void RefreshEntries();
    void RefreshBaseRuneBag();
    void OnClickSlot(int slot);
    void OnClickHeader(int type);
    /// Opens or closes the section of rune type `type` (1 to 4).
    void OpenBag(int type, bool open);
    void OpenRuneBtns(bool open);
    void OnClickRune(int rune);
    void OnClickInstall();
    void OnClickRemove(int type);
    void OnClickMerge();
    void OnClickBack();
    void OnClickReturn();
    void ShowSlotLockTip(bool show, int slot);
    void OnClickToStages();
    void OnClickToExpedition();
    /// The next rank's need that a merge of `rune` tests; 0 at the top of its chain.
    static int MergeNeed(int rune);

private:
    NuvoFramework::Persistent::RoleInfo* Role() const;
    Section* SectionOf(int type);
    void FillRune(int row, BaseScrollElement* cell);
    void ShowRunePanel(Section& section, int type);
};
