#pragma once
#include <functional>
#include <string>

#include "platform/DOT_ClaimWay.h"
#include "ui/popups/VideoOrDiamondPopup.h"
#include "ui/core/ScreenRegistration.h"

/// Pays for a later card of a pool visit by an advert or by diamonds. Argument: the draw,
/// called with the way the card was paid for.
class UIRecruitVideo : public VideoOrDiamondPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Recruit/Canvas_RecruitVideo";
    using Draw = std::function<void(DOT_ClaimWay)>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

private:
    void Paid(DOT_ClaimWay way);
    Draw callBack;
};
