#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/instances/expedition/ClaimWayName.h"
#include "screens/instances/expedition/ExpeditionMapMainCells.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Gives one expedition role a fixed amount of stamina for diamonds. Shown with [0] the
/// role id (`int`, negative for a hired role); no screen opens it yet. Main thread only.
class UIExpeditionInstanceAid : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceAid";
    static constexpr int LanguageAddNum = 511059;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int m_roleId = 0;

    engine::Ref<engine::Text> text_AddNum;
    /// Frames ("Image_BG/Image_RoleBG/Img_RankBG", its "Img_Frame"), icon, hired mark,
    /// power and stamina.
    ExpeditionRoleParts role;
    engine::Ref<engine::Image> image_Img_PowerIcon;
    engine::Ref<engine::Image> image_Img_HeartIcon;
    engine::Ref<engine::Text> text_LC_520003;
    engine::Ref<engine::Text> text_Num;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Adds the aid's stamina to the role, reports `way` and closes.
    void Claim(DOT_ClaimWay way);

private:
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
};
