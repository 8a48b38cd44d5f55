/*
 * Builds a column of purchase tiles from one config row and pays out what is bought there. OnShow
 * finds the row and adds a tile per product id; a tile's click returns its index, which
 * OnClickItem turns back into a product through the same row. The payment's callback credits the
 * rewards whether or not the screen still exists, then closes the pop-up if it does. ClearTiles
 * runs both before a new show and on close, so tiles of two rows do not mix.
 */
#include "screens/shop/UIBuyPopup_Iap.h"

#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "framework/Log.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "resources/RsLoadManagerSystem.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

using namespace NuvoFramework::UI::Base;

namespace {

/// The row's entry for tile `i`, or `fallback` when its list is shorter than `IapIDs`.
template <class List, class T>
T At(const List& list, std::size_t i, T fallback) {
    return i < list.size() ? static_cast<T>(list[i]) : fallback;
}

// An id without a product gives null, which callers have to expect: AddTile still shows a tile for
// it, while OnClickItem ignores the click.
IapManager::ProductPtr ProductOf(int iapId) {
    const IapManager::ProductPtr* product = IapManager::Instance().ProductsDic().TryGet(iapId);
    return product ? *product : nullptr;
}

void CreditRewards(const IapProduct& bought) {
    const IapManager::ItemCountDic rewards = bought.RewardsDic();
    // Reports one event per item id, while the award below opens once for all of them.
    for (const auto& [id, count] : rewards)
        SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::ItemNotEnoughByIap});
    ItemManager::Instance().OpenAward(rewards, [](const ItemManager::ItemCountDic&) {}, 1, true);
}

}  // namespace

// Clears the slot that pending payment callbacks share, so a late answer does not try to close a
// destroyed screen.
UIBuyPopup_Iap::~UIBuyPopup_Iap() { *self_ = nullptr; }

void UIBuyPopup_Iap::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    recTrans_Content = ExComParts::ChildRect(root, "_Content");
    button_Return = ExComParts::Child<engine::Button>(root, "_Content/Pivot/Button_Return");
}

void UIBuyPopup_Iap::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuyPopup_Iap::OnClickReturn);
}

void UIBuyPopup_Iap::OnShow(const ShowArgs& args) {
    ClearTiles();
    const int id = ShopPopups::ArgAt<int>(args, 0);
    m_conifg = IapForResourcesNotEnoughConfig::GetConfigByID(id);
    // A missing argument reads as id 0 and goes through the same lookup. With no row found the
    // pop-up stays without tiles, and OnClickItem checks for the null row.
    if (!m_conifg) {
        Log::Error("UIBuyPopup_Iap: no offer row " + std::to_string(id), LogColor::red);
        return;
    }
    for (std::size_t i = 0; i < m_conifg->IapIDs.size(); ++i) AddTile(i);
    if (auto* column = recTrans_Content ? recTrans_Content->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr)
        column->spacing = m_conifg->Spacing;
}

void UIBuyPopup_Iap::AddTile(std::size_t i) {
    std::unique_ptr<ExComIapPurchase> tile = ExComIapPurchase::CreateInstance();
    // A tile that cannot be created is skipped and the rest are still added.
    if (!tile) {
        Log::Error(std::string("UIBuyPopup_Iap: no template ") + ExComIapPurchase::AssetsName, LogColor::red);
        return;
    }
    if (recTrans_Content) tile->recTrans->SetParent(recTrans_Content.get(), false);
    const IapManager::ProductPtr product = ProductOf(m_conifg->IapIDs[i]);
    const IapManager::ItemCountDic rewards = product ? product->RewardsDic() : IapManager::ItemCountDic{};
    // Counts just the row's own item among the product's rewards; 0 when the product is unknown or
    // does not contain it.
    const int* amount = rewards.TryGet(m_conifg->ItemID);
    // The tile is given its place in IapIDs, not in m_excomItems, so clicks still find the right
    // product after a skipped tile. The row's other lists may be shorter: with three ids and two
    // discounts, the third tile gets 100.
    tile->SetExCom(static_cast<int>(i), amount ? *amount : 0, PurchaseTexts::Price(product.get()),
                   At(m_conifg->Images, i, std::string()), At(m_conifg->Discounts, i, 100),
                   At(m_conifg->EFXScales, i, 1.0f), At(m_conifg->Scales, i, 1.0f),
                   [this](int index) { OnClickItem(index); });
    m_excomItems.push_back(std::move(tile));
}

void UIBuyPopup_Iap::OnClickItem(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (!m_conifg || index < 0 || static_cast<std::size_t>(index) >= m_conifg->IapIDs.size()) return;
    const IapManager::ProductPtr product = ProductOf(m_conifg->IapIDs[index]);
    if (!product || !product->IsPriceReady()) return;
    // The product is captured by itself, so the payout needs neither the row nor the tiles. An
    // unsuccessful answer closes the pop-up for any resource-shortage product, not just the one
    // clicked.
    IapManager::Instance().Pay(product, [self = self_, bought = product](bool success, IapManager::ProductPtr answered) {
        if (success) CreditRewards(*bought);
        // A pending resource-shortage order was delivered by the purchase pipeline itself.
        const bool done = success || (answered && answered->IsResNotEnough());
        if (done && *self) ShopPopups::Close(Path);
    });
}

void UIBuyPopup_Iap::OnClickReturn() { ShopPopups::Close(Path); }

void UIBuyPopup_Iap::OnClose() { ClearTiles(); }

void UIBuyPopup_Iap::ClearTiles() {
    for (auto& tile : m_excomItems) {
        // The tile is closed while its game object still exists; the objects that own the tiles
        // are freed last, by the clear below.
        tile->CloseExCom();
        if (tile->recTrans) RsLoadManagerSystem::Destroy(tile->recTrans->gameObject());
    }
    m_excomItems.clear();
}
