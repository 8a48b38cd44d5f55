#pragma once
#include <string>
#include <unordered_map>

#include "framework/OrderedMap.h"
#include "screens/settings/RedemptionCodeScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The gift-code screen checked on the device against `RedemptionCodeConfig`: each code
/// grants its row's reward once; the codes used are kept in the shop record.
class UIRedemptionCode : public RedemptionCodeScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/Set/Canvas_RedemptionCode";
    static constexpr int UnknownText = 185;
    static constexpr int UsedText = 186;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// Code to reward (item id to count), built on the first show.
    std::unordered_map<std::string, NuvoFramework::OrderedMap<int, int>> rewardDic;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickReward() override;
    void OnClickExit() override;

private:
    bool built_ = false;
};
