#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"

/// The offer of an extra goose egg after a single claim, for an advert or diamonds.
/// Declining lays nothing.
class UIBuild_GooseRocOtherDan : public NuvoFramework::HotFix::BaseUI {
public:
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
    /// The advert was watched or the diamonds paid: the extra egg is laid and opened.
    void TakeExtraEgg();
};
