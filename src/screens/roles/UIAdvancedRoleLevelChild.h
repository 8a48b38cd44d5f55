#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/roles/ExComExtraPassiveInfo.h"
#include "screens/roles/UIRoleLevelChild.h"

#include "data/roles/RoleInfo.h"
#include "ui/core/ScreenRegistration.h"

/// The role level screen of a role with skill evolution. Everything of the plain screen
/// but the star-up, plus an attack with evolution, equipment and runes, critical chance
/// and damage, the skill-evolution and equipment panels, two extra passive skills, a
/// fragment route into the combination activity that features the role, and the top
/// bar kept hidden while it shows. Shown with the same arguments.
class UIAdvancedRoleLevelChild : public UIRoleLevelChild {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_AdvancedRoleLevelChild";
    static constexpr const char* SkillEvolutionPath = "Prefabs/UI/Role/Canvas_SkillEvolution";
    static constexpr const char* EquipmentPath = "Prefabs/UI/Role/Canvas_EquipmentMain";
    static constexpr int EquipSlots = 6;
    static constexpr int ExtraPassiveSlots = 2;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The role's record taken at show; null for a role not owned.
    const RoleInfo* role = nullptr;

    engine::Ref<engine::Text> text_CriticalPossibility;
    engine::Ref<engine::Text> text_CriticalHit;

    struct LockedPanel {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::UiRect> lock;
        engine::Ref<engine::Text> text_UnlockDes;
        engine::Ref<engine::UiRect> unlock;
        engine::Ref<engine::Text> text_Level;
        engine::Ref<engine::UiRect> red;
        /// Binds "_Lock", "_Lock/Text_UnlockDes", "_Unlock", "_Unlock/Text_Level" and "_Red" under `root`.
        void Bind(engine::UiRect* root);
        /// Shows the lock part or the unlock part; the lock tells `unlockText` with `level`.
        void SetLocked(bool locked, int unlockText, int level);
    };
    LockedPanel evolution;
    engine::Ref<engine::Text> text_EvolutionStatus;
    engine::Ref<engine::Image> image_EvolutionFill;

    LockedPanel equipment;
    engine::Ref<engine::Text> text_EquipmentType;
    engine::Ref<engine::Image> image_EquipmentIcon;
    engine::Ref<engine::Text> text_EquipmentName;
    struct EquipSlot {
        engine::Ref<engine::UiRect> lock;
        engine::Ref<engine::UiRect> unlock;
        engine::Ref<engine::UiRect> add;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> addLevel;
    };
    std::array<EquipSlot, EquipSlots> equipSlots;

    std::array<engine::Ref<engine::UiRect>, ExtraPassiveSlots> extraPassiveSlots;
    std::array<engine::Ref<engine::Image>, ExtraPassiveSlots> extraPassiveBG;
    std::array<engine::Ref<engine::Button>, ExtraPassiveSlots> extraPassiveButtons;
    std::unique_ptr<ExComExtraPassiveInfo> exCom_ExtraPassiveInfo;

    ~UIAdvancedRoleLevelChild() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void ShowNorSkill() override;
    void RefreshMaxSkillData() override;
    void ShowPassive() override;
    void RefreshEquipment();

    void OnClickEvolutionBtn();
    void OnClickEquipmentBtn();
    void OnClickExit() override;
    /// Closes the top bar whenever it shows.
    void WatchHud();

protected:
    void HandleFragNotEnough() override;
    void RefreshAfterLevelUp() override;
    void RefreshAfterUnlock() override;
    const char* ScreenPath() const override { return Path; }

private:
    /// Evolution is locked while at level 1 the role is below level 2's unlock level,
    /// which is given in `unlockLevel`.
    bool EvolutionLocked(int& unlockLevel) const;
    int RoleLevel() const;
    void ListenMore(bool on);

    bool listeningMore_ = false;
    std::function<void()> previousOnEquipSlotChanged_;
    std::optional<engine::HandlerKey> hudWatch_;
};
