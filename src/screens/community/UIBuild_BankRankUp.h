#pragma once
#include "data/community/BankManager.h"
#include "screens/community/UIBuildProductRankUp.h"

/// The bank's rank-up pop-up: coins per step and capacity, before and now.
class UIBuild_BankRankUp : public UIBuildProductRankUp<UIBuild_BankRankUp> {
public:
    using Manager = BankManager;
    static constexpr const char* Path = "Prefabs/UI/Community/Bank/Canvas_Build_BankRankUp";
    static constexpr const char* OutputNode = "Image_content/BG_Info1/LC_500202/Img_MoneyIcon1";
    static constexpr const char* CapacityNode = "Image_content/BG_Info2/LC_500014/Img_MoneyIcon2";
};
