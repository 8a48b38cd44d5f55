#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/expedition/ClaimWayName.h"
#include "screens/instances/expedition/ElementExpeditionInstanceDoctorRole.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The expedition's doctor: lists the seated roles below the doctor's threshold and
/// heals the selected one for an advert or diamonds, until none is left. Opened without
/// arguments by the map screen's doctor button and by the map after a battle. Main
/// thread only.
class UIExpeditionInstanceDoctor : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceDoctor";
    static constexpr int OptionCount = 2;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The selected row of the doctor list.
    int m_curSelect = 0;
    engine::Ref<RondixVerticalRect> loop_RoleList;
    std::unique_ptr<ExComVideoBtn01> exCom_GetAds;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Button> button_Return;
    /// The advert option (0) and the diamond option (1) with their amounts.
    std::array<engine::Ref<engine::UiRect>, OptionCount> recTrans_Img_BGFrameArray;
    std::array<engine::Ref<engine::Text>, OptionCount> text_NumArray;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshRoles();
    void OnRefreshRole(int index, ElementExpeditionInstanceDoctorRole& cell);
    /// Heals the selected role by the amount of `way`; closes once nobody is left to heal.
    void ClaimReward(DOT_ClaimWay way);
    void OnVideoEnd(bool isOk, const std::any& extra);
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    void OnClickExit();
};
