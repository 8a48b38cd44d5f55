#pragma once
#include "config/PreWarBuffConfig.h"
#include "config/PropConfig.h"
#include "data/community/HospitalManager.h"
#include "data/community/RecyclingManager.h"
#include "data/community/WishTreeManager.h"
#include "screens/community/BuildShopItems.h"
#include "screens/community/UIBuildShop.h"

/// The hospital: its attributes, one cell each in the order the table first names them.
class UIBuild_Hospital : public UIBuildShop<UIBuild_Hospital, HospitalManager> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Hospital/Canvas_Build_Hospital";
    static constexpr const char* Content = "BG/BG";
    static constexpr bool RebuildEveryShow = false;
    using Cell = ElementBuildHospital_Item;
    static int Count() { return static_cast<int>(HospitalManager::Instance().BuildAttribCFG.size()); }
};

/// The recycling station: every prop of the table.
class UIBuild_Recycling : public UIBuildShop<UIBuild_Recycling, RecyclingManager> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Recycling/Canvas_Build_Recycling";
    static constexpr const char* Content = "BG/BG";
    static constexpr bool RebuildEveryShow = true;
    using Cell = ElementBuildRecycling_Item;
    static int Count() { return static_cast<int>(PropConfig::ConfigList().size()); }
};

/// The wish tree: every pre-battle buff of the table.
class UIBuild_WishTree : public UIBuildShop<UIBuild_WishTree, WishTreeManager> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/WishTree/Canvas_Build_WishTree";
    static constexpr const char* Content = "BG/Img_BG";
    static constexpr bool RebuildEveryShow = true;
    using Cell = ElementBuildWishTree_Item;
    static int Count() { return static_cast<int>(PreWarBuffConfig::ConfigList().size()); }
};
