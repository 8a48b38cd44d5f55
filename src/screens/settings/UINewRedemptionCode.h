#pragma once
#include <string>

#include "data/shop/RedemptionReply.h"
#include "screens/settings/RedemptionCodeScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The gift-code screen of the platform's redemption service, opened from the settings
/// screen. It sends the typed code, exactly as typed, and credits the reply: items through
/// the reward flow, products as if bought, their rewards 0.5 s after the screen closed.
/// Only the answer to this game's own pending request reaches it (the platform services
/// drop any other); it stays open with the code until that answer.
class UINewRedemptionCode : public RedemptionCodeScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/Set/Canvas_NewRedemptionCode";
    static constexpr int ErrorText = 185;
    static constexpr int OwnedText = 500451;
    static constexpr int NothingGrantedText = 521073;
    static constexpr float ProductRewardDelay = 0.5f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReward() override;
    void OnClickExit() override;

    /// The service's answer: `text` is the reply on success, the error text otherwise.
    void OnRedemptionResult(bool success, const std::string& text);

private:
    void GrantProducts(const RedemptionReply::Dic& products);
};
