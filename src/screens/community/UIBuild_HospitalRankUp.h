#pragma once
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "data/items/IconSprites.h"
#include "data/community/HospitalManager.h"
#include "screens/community/UIBuildGroupRankUp.h"

/// An attribute of the hospital rank-up pop-up's lists; the pop-up paints it.
class ElementBuild_HospitalRankUp : public ElementBuildRankUpIcon<ElementBuild_HospitalRankUp> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Hospital/Element_Build_HospitalRankUp";
    using ElementBuildRankUpIcon::ElementBuildRankUpIcon;
};

/// The hospital's rank-up pop-up: the attributes its new level first sells, and those it
/// lets the player raise further.
class UIBuild_HospitalRankUp : public UIBuildGroupRankUp<UIBuild_HospitalRankUp> {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Hospital/Canvas_Build_HospitalRankUp";
    static constexpr const char* NoNewNode = "Image_content/BG_Info1/LC_500027";
    static constexpr const char* NoUpNode = "Image_content/BG_Info2/LC_500028";
    using Cell = ElementBuild_HospitalRankUp;

    static int Level() { return HospitalManager::Instance().Level(); }
    template <class Fn>
    static void ForEachRow(Fn&& fn) {
        ForEachThousandsRow<Build_Hospital_BuffLevelConfig>(fn);
    }
    /// The icon of the attribute's level-0 row.
    static engine::Sprite* Icon(int attrib) {
        const auto* row = Build_Hospital_BuffLevelConfig::GetConfigByID(Build_Hospital_BuffLevelConfig::RowId(attrib, 0));
        return row ? IconSprites::Get(row->Icon) : nullptr;
    }
};
