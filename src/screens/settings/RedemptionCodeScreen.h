#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/HotFix/BaseUI.h"

/// What the two gift-code screens share: the code field "Image_Bg/InputField_Reward",
/// the redeem button "Image_Bg/Button_Reward" and the return button
/// "Image_Bg/Button_Return". A typed code is the player's voucher: it is never logged.
class RedemptionCodeScreen : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::InputField> inputField_Reward;
    engine::Ref<engine::Button> button_Reward, button_Return;

    void FindMember() override;
    void OnAwake() override;

    virtual void OnClickReward() = 0;
    virtual void OnClickExit() = 0;

protected:
    std::string Typed() const { return inputField_Reward ? inputField_Reward->text() : std::string(); }
    void ClearTyped() {
        if (inputField_Reward) inputField_Reward->SetText("");
    }
};
