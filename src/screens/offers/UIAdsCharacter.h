#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "screens/offers/TimedOfferPopup.h"
#include "ui/core/ScreenRegistration.h"

/// The fragment offer: an item until the offer ends, each purchase also counting toward a
/// featured role, which the purchase that completes its count unlocks. Nodes besides the
/// shared ones: "BG/_Role" with "Model", "Text_Progress", "Text_RoleName",
/// "Text_NameCaption" and "Text_Rank".
class UIAdsCharacter : public TimedOfferPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_AdsCharacter";
    static constexpr const char* RoleUnlockPath = "Prefabs/UI/Role/Canvas_RoleLevelUnlock";
    static constexpr int ProgressText = 801;
    static constexpr int LockedText = 803;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::UiRect> model;
    engine::Ref<engine::Text> text_Progress;
    engine::Ref<engine::Text> text_RoleName;
    engine::Ref<engine::Text> text_NameCaption;
    engine::Ref<engine::Text> text_Rank;
    /// The role whose model stands, -1 for none.
    int shownRole = -1;
    engine::Ref<engine::SceneObject> roleModel;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    /// Text 803 of the stage `unlockValue` names, as "chapter-stage".
    static std::string LockedLine(int unlockValue);

protected:
    UIFlag Flag() const override { return UIFlag::Fix; }
    std::int64_t EndTime() const override;
    void Claim(int way) override;

private:
    void ShowRole();
};
