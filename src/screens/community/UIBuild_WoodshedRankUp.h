#pragma once
#include "data/community/WoodshedManager.h"
#include "screens/community/UIBuildProductRankUp.h"

/// The woodshed's rank-up pop-up: wood per step and capacity, before and now.
class UIBuild_WoodshedRankUp : public UIBuildProductRankUp<UIBuild_WoodshedRankUp> {
public:
    using Manager = WoodshedManager;
    static constexpr const char* Path = "Prefabs/UI/Community/Woodshed/Canvas_Build_WoodshedRankUp";
    static constexpr const char* OutputNode = "Image_content/BG_Info1/LC_500222/Img_WoodIcon1";
    static constexpr const char* CapacityNode = "Image_content/BG_Info2/LC_500014/Img_WoodIcon2";
};
