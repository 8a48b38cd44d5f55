#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"

/// What the pop-ups share that sell one thing for a watched advert or for diamonds: the
/// title, the return button and both pay buttons, found in one place and disarmed when
/// the pop-up closes. Main thread only.
class VideoOrDiamondPopup : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    void OnClose() override;

protected:
    /// "Image_Title" and "Button_Return" under `root`, the pay buttons under `root` +
    /// `buttons` ("" or a folder with its slash). True when the return and both pay
    /// buttons are there.
    bool FindPayParts(engine::Transform* root, const std::string& buttons);
    /// Lets go of both pay buttons' results; `diamondFirst` for the pop-ups that let go of
    /// the diamonds before the advert.
    void DisarmPayButtons(bool diamondFirst = false);
};
