#pragma once
#include "engine/core/Transform.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/DotID.h"
#include "ui/popups/VideoOrDiamondPopup.h"

/// What the passive-skill offer and its reminder share: the advert and diamond buttons
/// that learn the role's current passive skill. A success closes the pop-up without its
/// animation and learns the skill; a failure changes nothing.
class PassiveSkillPayPopup : public VideoOrDiamondPopup {
public:
    int roleID = 0;

    /// The skill offered to the role now: its `PassiveSkills` entry at `CurPassiveIndex`;
    /// 0 for a role not owned or an entry the list lacks.
    static int CurrentPassive(int roleId);

    void OnAdvertResult(bool success);
    void OnDiamondResult(bool success);

protected:
    /// The pop-up's template path and the reason its diamond payment is reported under.
    virtual const char* PopupPath() const = 0;
    virtual DotID DiamondReason() const = 0;

    /// The advert for placement 54 and the diamonds at the skip-advert price, with the
    /// top bar's "+" shown.
    void ArmPayButtons();

private:
    void Claim(DOT_ClaimWay way);
};
