#pragma once
#include "config/PropConfig.h"
#include "config/PropLevelConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/RecyclingManager.h"
#include "screens/community/UIBuildGroupRankUp.h"

/// A prop of the recycling rank-up pop-up's lists; the pop-up paints it.
class ElementBuild_RecyclingRankUp : public ElementBuildRankUpIcon<ElementBuild_RecyclingRankUp> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Recycling/Element_Build_RecyclingRankUp";
    using ElementBuildRankUpIcon::ElementBuildRankUpIcon;
};

/// The recycling station's rank-up pop-up: the props its new level first sells, and
/// those it lets the player raise further.
class UIBuild_RecyclingRankUp : public UIBuildGroupRankUp<UIBuild_RecyclingRankUp> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Recycling/Canvas_Build_RecyclingRankUp";
    static constexpr const char* NoNewNode = "Image_content/BG_Info1/LC_500209";
    static constexpr const char* NoUpNode = "Image_content/BG_Info2/LC_500210";
    using Cell = ElementBuild_RecyclingRankUp;

    static int Level() { return RecyclingManager::Instance().Level(); }
    template <class Fn>
    static void ForEachRow(Fn&& fn) {
        ForEachThousandsRow<PropLevelConfig>(fn);
    }
    static engine::Sprite* Icon(int prop) {
        const PropConfig* row = PropConfig::GetConfigByID(prop);
        return row ? IconSprites::Get(row->Icon) : nullptr;
    }
};
