#pragma once
#include "config/PreWarBuffConfig.h"
#include "config/PreWarBuffLevelConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/WishTreeManager.h"
#include "screens/community/BuffTexts.h"
#include "screens/community/UIBuildGroupRankUp.h"

/// A pre-battle buff of the wish tree rank-up pop-up's lists; the pop-up paints it.
class ElementBuild_WishTreeRankUp : public ElementBuildRankUpIcon<ElementBuild_WishTreeRankUp> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/WishTree/Element_Build_WishTreeRankUp";
    using ElementBuildRankUpIcon::ElementBuildRankUpIcon;
};

/// The wish tree's rank-up pop-up: the pre-battle buffs its new level first sells, and
/// those it lets the player raise further.
class UIBuild_WishTreeRankUp : public UIBuildGroupRankUp<UIBuild_WishTreeRankUp> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/WishTree/Canvas_Build_WishTreeRankUp";
    static constexpr const char* NoNewNode = "Image_content/BG_Info1/LC_500044";
    static constexpr const char* NoUpNode = "Image_content/BG_Info2/LC_500045";
    using Cell = ElementBuild_WishTreeRankUp;

    static int Level() { return WishTreeManager::Instance().Level(); }
    template <class Fn>
    static void ForEachRow(Fn&& fn) {
        ForEachThousandsRow<PreWarBuffLevelConfig>(fn);
    }
    static engine::Sprite* Icon(int buff) {
        const PreWarBuffConfig* row = PreWarBuffConfig::GetConfigByID(buff);
        return row ? IconSprites::Get(BuffTexts::LastSegment(row->Icon)) : nullptr;
    }
};
