#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AD_Placement.h"
#include "platform/DotID.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIType.h"

/// What the pop-ups that sell an amount for an advert or for diamonds share: the return
/// button, the advert and diamond buttons, and the claim they lead to. Nodes under the
/// close-animation root: "BG/Button_Return", "BG/ExCom_VideoBtn01", "BG/ExCom_DiamondBtn",
/// "BG/Text_Num" (the amount), "BG/Text_Count", "BG/Text_Name", "BG/Image_Icon" and
/// "BG/Text_Time"; a member uses those it shows.
class AdOrDiamondPopup : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Text> text_Count;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Time;

    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;

    virtual void OnClickReturn();
    /// Both buttons enabled or greyed.
    void SetButtonsEnabled(bool on);

protected:
    /// The screen's flag (`Normal` or `Fix`).
    virtual UIFlag Flag() const { return UIFlag::Normal; }
    /// Arms both buttons: a watched advert claims with way 2; a diamond payment claims with
    /// way 3, then sends `DelItem` of the price with `dotId`.
    void Arm(AD_Placement placement, DotID dotId);
    /// Credits the amount by claim way (`DOT_ClaimWay`).
    virtual void Claim(int way) = 0;
};
