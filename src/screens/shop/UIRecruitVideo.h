#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/DOT_ClaimWay.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"

/// Pays for a later card of a pool visit by an advert or by diamonds. Argument: the draw,
/// called with the way the card was paid for.
class UIRecruitVideo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Recruit/Canvas_RecruitVideo";
    using Draw = std::function<void(DOT_ClaimWay)>;
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

private:
    void Paid(DOT_ClaimWay way);
    Draw callBack;
};
