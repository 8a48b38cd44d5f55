#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The woodshed's speed-up offer: a double speed for an advert or diamonds, or free
/// once while the tutorial step that teaches it is not done (then without the advert).
/// Opened by the woodshed screen without arguments. Main thread only.
class UIWoodshedAddSpeed : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Woodshed/Canvas_WoodshedAddSpeed";
    static constexpr const char* TitleSprite = "Img_Wood002";
    /// The tutorial step of the free speed-up.
    static constexpr int FreeGuideID = 2406;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The free speed-up is offered.
    bool guided = false;

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Button> button_Free;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickFree();
    void OnClickReturn();

private:
    /// The double speed, with the statistics of `way` (`DOT_ClaimWay`).
    void Grant(int way);
    void HideChoices();
    void SetPaidEnabled(bool on);
};
