#pragma once
#include <memory>

#include "screens/community/BuildShopItem.h"

/// An attribute of the hospital's list: row i is the i-th attribute of
/// `HospitalManager.BuildAttribCFG`; its effect text drops every "+" and "-".
class ElementBuildHospital_Item : public ElementBuildShopItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Hospital/Element_BuildHospital_Item";
    ElementBuildHospital_Item();
    explicit ElementBuildHospital_Item(engine::UiRect* trans) : ElementBuildHospital_Item() { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementBuildHospital_Item> CreateInstance() { return Spawn<ElementBuildHospital_Item>(); }

protected:
    bool Resolve(int row, ShopItemView& view) const override;
    int Levelup(int id) override;
};

/// A prop of the recycling station's list: row i is the i-th `PropConfig` row; a change
/// of the coins moves only the red mark.
class ElementBuildRecycling_Item : public ElementBuildShopItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Recycling/Element_BuildRecycling_Item";
    ElementBuildRecycling_Item();
    explicit ElementBuildRecycling_Item(engine::UiRect* trans) : ElementBuildRecycling_Item() { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementBuildRecycling_Item> CreateInstance() { return Spawn<ElementBuildRecycling_Item>(); }

protected:
    bool Resolve(int row, ShopItemView& view) const override;
    int Levelup(int id) override;
};

/// A pre-battle buff of the wish tree's list: row i is the i-th `PreWarBuffConfig` row.
class ElementBuildWishTree_Item : public ElementBuildShopItem {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/WishTree/Element_BuildWishTree_Item";
    ElementBuildWishTree_Item();
    explicit ElementBuildWishTree_Item(engine::UiRect* trans) : ElementBuildWishTree_Item() { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementBuildWishTree_Item> CreateInstance() { return Spawn<ElementBuildWishTree_Item>(); }

protected:
    bool Resolve(int row, ShopItemView& view) const override;
    int Levelup(int id) override;
};
