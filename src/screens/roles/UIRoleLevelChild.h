#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"
#include "screens/roles/ElementRoleInfoUpStar.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "screens/roles/ExComPassiveInfo.h"
#include "screens/roles/ExComPassiveSkill.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/SkillDataCopy.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct CharacterActionConfig;
struct PlayerCharacterConfig;
struct RoleTypeConfig;
struct SkillBaseConfig;

/// The detail pop-up of a role without skill evolution: its figures, model, normal
/// attack, main skill with the next star, passive skills and bond; it unlocks the role
/// for fragments, levels it up for coins and fragments (shortfalls go to the purchase
/// pop-ups) and sends it to the line-up. Shown with [0] `int` role, [1] optional `bool`
/// view only (no buttons).
class UIRoleLevelChild : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleLevelChild";
    static constexpr int PassiveSlots = 6;
    /// The offer of the coin shortfall (`VideoResourcesConfig`, `IapForResourcesNotEnoughConfig`).
    static constexpr int CoinOfferID = 1000;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int roleID = 0;
    bool isUnlock = false;
    int curLevel = 1;
    int curStar = 0;
    const PlayerCharacterConfig* config = nullptr;
    const RoleTypeConfig* roleConfig = nullptr;
    const CharacterActionConfig* actionConfig = nullptr;
    const SkillBaseConfig* norSkillConfig = nullptr;
    SkillDataCopy<BattleSkillData> norSkillData;
    const SkillBaseConfig* maxSkillConifg = nullptr;
    SkillDataCopy<BattleSkillData> maxSkillData;
    int m_friendID = 0;
    const std::map<int, int>* friendEffectiveDic = nullptr;
    engine::Ref<engine::SceneObject> perfab;
    engine::Ref<engine::ParticleSystem> _vfxLevelUp;

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Image> image_LocateTP;
    engine::Ref<engine::Text> text_LocateTP;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Power;
    engine::Ref<engine::UiRect> recTrans_ModelRoot;
    engine::Ref<engine::Button> button_FriendInfo;
    engine::Ref<engine::Image> slider_Frag;
    engine::Ref<engine::Text> text_Frag;
    std::unique_ptr<ExComItemIcon> exCom_FragIcon;
    engine::Ref<engine::Text> text_AttackRange;
    engine::Ref<engine::Text> text_AttackTime;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AddAttack;
    RoleScreenParts::MainSkillBlock maxSkill;
    std::unique_ptr<ElementRoleInfoUpStar> element_RoleInfoUpStar;
    std::array<std::unique_ptr<ExComPassiveSkill>, PassiveSlots> exCom_PassiveSkillArray;
    std::unique_ptr<ExComPassiveInfo> exCom_PassiveInfo;
    std::unique_ptr<ExComFriendBuffInfo> exCom_FriendBuffInfo;
    engine::Ref<engine::UiRect> recTrans_ButtonRoot;
    engine::Ref<engine::Button> button_Unlock;
    engine::Ref<engine::Text> text_UnlockCost;
    std::unique_ptr<ExComItemIcon> exCom_UnlockIcon;
    engine::Ref<engine::UiRect> recTrans_UnlockRed;
    engine::Ref<engine::Button> button_Upgrade;
    engine::Ref<engine::Text> text_LC_500252;
    engine::Ref<engine::Text> text_UpgradeCoin;
    engine::Ref<engine::UiRect> recTrans_UpgradeRed;
    engine::Ref<engine::Button> button_Upstar;
    engine::Ref<engine::Button> button_PitchWork;
    engine::Ref<engine::Button> button_Return;

    ~UIRoleLevelChild() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshBase();
    virtual void ShowNorSkill();
    virtual void RefreshMaxSkillData();
    void ShowFriend();
    virtual void ShowPassive();
    void RefreshCoin();

    /// The coin shortfall route both level screens take: the in-app pop-up when no
    /// advert or diamond purchase can cover it, else the advert/diamond pop-up, whose
    /// close without buying leads on to the in-app pop-up when offer 1000 lists products.
    static void OpenCoinShortfall();

    void OnClickUpgradBtn();
    void OnClickUnlockBtn();
    void OnClickToPitchRole();
    virtual void OnClickExit();
    void OnClickBuffShow();

protected:
    /// What a fragment shortfall opens: the role purchase pop-up.
    virtual void HandleFragNotEnough();
    /// The refreshes after a level-up and after an unlock (before its showcase).
    virtual void RefreshAfterLevelUp();
    virtual void RefreshAfterUnlock();
    /// Opens a screen another group owns; one not built yet is logged and skipped.
    static void Open(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args = {});
    /// The template path this screen was registered under.
    virtual const char* ScreenPath() const { return Path; }

private:
    void OnCoinChanged(int id, int num);
    void OnStarRaised(MsgArgs* args);
    void Listen(bool on);
    void ShowCosts();

    bool listening_ = false;
    engine::HandlerKey evolvedKey_{};
};
