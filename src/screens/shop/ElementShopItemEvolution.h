#pragma once
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "screens/shop/ElementShopGoods.h"

/// One evolution product of the new shop: buyable at its (discounted) price, sold out, or
/// cooling down, and a shard's time to its next draw.
class ElementShopItemEvolution : public ElementShopGoods {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/Element_ShopItemEvolution";
    static constexpr int SoldOutText = 58;
    static constexpr int CoolingText = 57;

    ElementShopItemEvolution() : ElementShopGoods("ElementShopItemEvolution") {}
    explicit ElementShopItemEvolution(engine::UiRect* trans) : ElementShopItemEvolution() { SetLinkedTrans(trans); }
    ~ElementShopItemEvolution() override { StopTick(); }
    static std::unique_ptr<ElementShopItemEvolution> CreateInstance() { return Spawn<ElementShopItemEvolution>(); }

    /// "-25% OFF" for 150 of 200: the share off, rounded half to even.
    static std::string DiscountText(int price, int full) { return "-" + DiscountShare(price, full); }

    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClick() override;
    void OnTick();

private:
    void UpdateTimers();
    void StopTick();
    engine::HandlerKey tickKey_{};
    bool ticking_ = false;
};
