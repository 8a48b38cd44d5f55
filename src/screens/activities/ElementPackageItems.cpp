/*
 * Shows one gift pack in a list and starts its purchase by one of four ways: free, advert,
 * diamonds or store. The cell keeps just the pack's id from UpdateInfo, and both drawing and the
 * handlers look the pack up through Pack. The free, diamond and store buttons and the advert's
 * start check pass through Takeable, which tests the limits and shows a toast on refusal. The ways
 * meet in the pop-up's Complete, called at once for free and diamond packs and from a callback for
 * adverts and store orders.
 */
#include "screens/activities/ElementPackageItems.h"

#include <string>

#include "config/GiftPackPoolConfig.h"
#include "data/purchases/IapManager.h"
#include "data/purchases/IapProduct.h"
#include "data/items/ItemManager.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "platform/SDKHelper.h"
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"
#include "ui/popups/UIHud.h"

using Pop = UICombinationActivityPurchasePackagePopUP;

ElementPackageItems::~ElementPackageItems() {
    Dispose();
}

void ElementPackageItems::FindMember() {
    engine::Transform* root = linkedTrans();
    for (std::size_t i = 0; i < recTrans_Bgs.size(); ++i)
        recTrans_Bgs[i] = Child<engine::UiRect>("_Bg" + std::to_string(i));
    // The dot is a child of the first background, so it can be seen only on packs that show that
    // background, the free and advert ones, though Refresh sets it for all types.
    recTrans_RedDot = Child<engine::UiRect>("_Bg0/_RedDot");
    text_Name = Child<engine::Text>("Text_Name");
    text_DailyLimit = Child<engine::Text>("Text_DailyLimit");
    text_TotalLimit = Child<engine::Text>("Text_TotalLimit");
    recTrans_Single = Child<engine::UiRect>("_Single");
    exCom_Single = ExComParts::Wrap<ExComPackageItemsReward>(root, "_Single/ExCom_PackageItemsReward");
    recTrans_Double = Child<engine::UiRect>("_Double");
    for (std::size_t i = 0; i < exCom_Double.size(); ++i)
        exCom_Double[i] = ExComParts::Wrap<ExComPackageItemsReward>(
            root, "_Double/ExCom_PackageItemsReward (" + std::to_string(i) + ")");
    button_Free = Child<engine::Button>("Button_Free");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "ExCom_VideoBtn01");
    button_Gem = Child<engine::Button>("Button_Gem");
    text_GemPrice = Child<engine::Text>("Button_Gem/Text_Price");
    button_Iap = Child<engine::Button>("Button_Iap");
    text_IapPrice = Child<engine::Text>("Button_Iap/Text_Price");
    recTrans_Discount = Child<engine::UiRect>("Button_Iap/_Discount");
    text_Discount = Child<engine::Text>("Button_Iap/_Discount/Text_Discount");
}

void ElementPackageItems::OnInit() {
    // The last callback decides whether the advert may start, and LookEnd receives its result.
    // Both capture this cell, which is why Dispose closes the widget.
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(
            AD_Placement::LookVideoCombinationActivityGiftPack,
            [this](bool success, const std::any& extra) { LookEnd(success, extra); }, {},
            [this] { return CanClickVideo(); });
    if (button_Free) button_Free->onClick().AddListener(this, &ElementPackageItems::OnClickFree);
    if (button_Gem) button_Gem->onClick().AddListener(this, &ElementPackageItems::OnClickGem);
    if (button_Iap) button_Iap->onClick().AddListener(this, &ElementPackageItems::OnClickIap);
}

void ElementPackageItems::Dispose() {
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (button_Free) button_Free->onClick().RemoveListener(this, &ElementPackageItems::OnClickFree);
    if (button_Gem) button_Gem->onClick().RemoveListener(this, &ElementPackageItems::OnClickGem);
    if (button_Iap) button_Iap->onClick().RemoveListener(this, &ElementPackageItems::OnClickIap);
}

void ElementPackageItems::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    const GiftPackByPool* packs = parent ? parent->Packs() : nullptr;
    // A row past the end is ignored and the cell keeps its earlier pack: with 4 packs, rows 0 to 3
    // are accepted.
    if (!packs || row < 0 || row >= static_cast<int>(packs->poolGiftPackList.size())) return;
    packId = packs->poolGiftPackList[static_cast<std::size_t>(row)].id;
    Refresh();
}

// Gives null when the pop-up, its pack list or the id cannot be found, so callers test the result
// each time. The pointer is meant for immediate use, not for keeping.
PoolGiftPack* ElementPackageItems::Pack() const {
    GiftPackByPool* packs = parent ? parent->Packs() : nullptr;
    return packs ? packs->GetPoolGiftPack(packId) : nullptr;
}

// Works from the stored id alone, so it can redraw the cell without a new binding from the list.
void ElementPackageItems::Refresh() {
    const PoolGiftPack* pack = Pack();
    const GiftPackPoolConfig* row = pack ? pack->Config() : nullptr;
    if (!row) return;
    const PoolGiftPackType type = pack->Type();
    const bool canPurchase = pack->CanPurchase();
    if (text_Name) text_Name->SetText(pack->Name());
    // Free and advert packs share a background, so three backgrounds serve four types.
    ExComParts::Show(recTrans_Bgs[0], type == PoolGiftPackType::Free || type == PoolGiftPackType::Ad);
    ExComParts::Show(recTrans_Bgs[1], type == PoolGiftPackType::Diamond);
    ExComParts::Show(recTrans_Bgs[2], type == PoolGiftPackType::IAP);
    ExComParts::Show(recTrans_RedDot, canPurchase);
    ExComParts::Show(button_Free, type == PoolGiftPackType::Free);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(type == PoolGiftPackType::Ad);
    ExComParts::Show(button_Gem, type == PoolGiftPackType::Diamond);
    ExComParts::Show(button_Iap, type == PoolGiftPackType::IAP);
    if (type == PoolGiftPackType::Diamond && text_GemPrice) text_GemPrice->SetText(PurchaseTexts::N0(row->PackPrice));
    if (type == PoolGiftPackType::IAP) {
        // The shared pointer is held in a local so that the product stays alive while its raw
        // pointer is used for the price.
        const std::shared_ptr<IapProduct> product = pack->Product();
        if (text_IapPrice) text_IapPrice->SetText(PurchaseTexts::Price(product.get()));
        // A discount of 0 hides the badge; 30 shows it as "30% OFF".
        ExComParts::Show(recTrans_Discount, row->PackDiscount > 0);
        if (text_Discount && row->PackDiscount > 0) text_Discount->SetText(std::to_string(row->PackDiscount) + "% OFF");
    }
    ShowLimits(*pack);
    ShowRewards(*pack);
}

// Dereferences the pack's config without a test, so it must be called only after Refresh has found
// one.
void ElementPackageItems::ShowLimits(const PoolGiftPack& pack) {
    const GiftPackPoolConfig& row = *pack.Config();
    // The counter is green while purchases remain and red once the limit is reached. With a limit
    // of 3, a count of 2 is green and 3 is red; the limit itself stays outside the colour tag.
    auto text = [](int lang, int counter, int limit) {
        return Formula::GetLanguage(lang) + (counter < limit ? "<color=#00ff15>" : "<color=#ff0000>") +
               std::to_string(counter) + "</color>/" + std::to_string(limit);
    };
    // At most one limit is shown, and the daily one wins. A pack with a daily limit of 2 and a
    // total of 10 shows only the daily line; a limit of 0 counts as none.
    const bool daily = row.DailyPurchaseCount > 0;
    const bool total = !daily && row.PurchaseCount > 0;
    ExComParts::Show(text_DailyLimit, daily);
    ExComParts::Show(text_TotalLimit, total);
    if (daily && text_DailyLimit)
        text_DailyLimit->SetText(text(DailyLimitText, pack.dailyPurchaseCount, row.DailyPurchaseCount));
    if (total && text_TotalLimit) text_TotalLimit->SetText(text(TotalLimitText, pack.purchaseCount, row.PurchaseCount));
}

void ElementPackageItems::ShowRewards(const PoolGiftPack& pack) {
    const NuvoFramework::OrderedMap<int, int> reward = pack.PackReward();
    const std::size_t n = reward.size();
    // An empty reward hides both layouts, one item uses the single slot, and more use the double
    // one.
    ExComParts::Show(recTrans_Single, n == 1);
    ExComParts::Show(recTrans_Double, n > 1);
    std::size_t i = 0;
    for (const auto& [id, count] : reward) {
        // The layout is chosen by the total and the slot by the position. With three rewards the
        // first two fill the double slots, and the loop stops before the third.
        ExComPackageItemsReward* slot = n == 1                    ? exCom_Single.get()
                                        : i < exCom_Double.size() ? exCom_Double[i].get()
                                                                  : nullptr;
        if (slot) slot->SetExCom(id, count);
        if (++i >= exCom_Double.size()) break;
    }
}

// Besides the pack's own limits this checks that the activity is there, so a caller that gets a
// pack may dereference parent->activity straight away. A refusal has already been told to the
// player, and callers just return.
PoolGiftPack* ElementPackageItems::Takeable() {
    PoolGiftPack* pack = Pack();
    if (pack && pack->CanPurchase() && parent && parent->activity) return pack;
    ExComHitMessage::Hit(CannotBuyText);
    return nullptr;
}

// Runs before the advert, so a player is not made to watch one for a pack that is used up.
bool ElementPackageItems::CanClickVideo() {
    return Takeable() != nullptr;
}

void ElementPackageItems::OnClickFree() {
    PoolGiftPack* pack = Takeable();
    if (!pack) return;
    Pop::Complete(*parent->activity, *pack);
}

void ElementPackageItems::LookEnd(bool success, const std::any&) {
    PoolGiftPack* pack = Pack();
    // The limits are read again: the pack may have been taken while the advert ran.
    if (!success || !pack || !pack->CanPurchase() || !parent || !parent->activity) return;
    Pop::Complete(*parent->activity, *pack);
}

void ElementPackageItems::OnClickGem() {
    PoolGiftPack* pack = Takeable();
    if (!pack) return;
    const int price = pack->Config()->PackPrice;
    ItemManager& items = ItemManager::Instance();
    const std::int64_t held = items.Diamonds();
    // Holding exactly the price is enough. With a price of 300 and 120 held, the purchase screen
    // opens with the missing 180 and nothing is deducted.
    if (held < price) {
        UIHud::OpenScreen(Pop::BuyDiamondPath, {static_cast<std::int64_t>(price - held)});
        return;
    }
    // The price is taken in the same press that counts and credits the pack.
    items.DelItem(ItemManager::DIAMONDS, price, true);
    SDKHelper::Instance().Dot(
        DotID::DelItem, {ItemManager::DIAMONDS, price, static_cast<int>(DotID::CombinationActivityGiftPackPurchase)});
    Pop::Complete(*parent->activity, *pack);
}

void ElementPackageItems::OnClickIap() {
    PoolGiftPack* pack = Takeable();
    if (!pack) return;
    // The answer may come after the pop-up closed: it finds the pack again by its id.
    const std::shared_ptr<ZarnetCombinationActivity> owner = parent->activity;
    const int id = packId;
    IapManager::Instance().Pay(pack->Product(), [owner, id](bool ok, const IapManager::ProductPtr& delivered) {
        if (!ok) {
            // A pending gift-pack order was completed and counted by the purchase pipeline instead.
            if (delivered && delivered->IsActivityGiftPack())
                if (Pop* ui = Pop::Showing()) ui->Refresh();
            return;
        }
        // The pack list is fetched again from the activity, because a pack pointer taken before
        // the payment may no longer be valid.
        GiftPackByPool* packs = owner->FuncGiftPack();
        if (PoolGiftPack* bought = packs ? packs->GetPoolGiftPack(id) : nullptr) Pop::Complete(*owner, *bought);
    });
}
