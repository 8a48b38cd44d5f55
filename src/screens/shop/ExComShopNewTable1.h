/*
 * Declares a shop tab that keeps three kinds of state: references into its template, the widgets
 * it owns, and the subscriptions it holds while shown. SetExCom and CloseExCom bracket the shown
 * time, and Listen connects or drops the subscriptions within them. The Refresh methods can be
 * called one by one, since each reads the managers anew and keeps no copy of their data apart from
 * the last countdown value.
 */
#pragma once
#include <array>
#include <memory>

#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "screens/shop/NewShopTab.h"
#include "data/shop/ShopNewManager.h"
#include "data/shop/ShopNewProduct.h"
#include "ui/widgets/ExComAdvancedFrag.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/listview/RondixVerticalRect.h"

/// The new shop's first tab: the store's diamond packs, the daily free diamonds, the rune
/// gacha section and the choose-able fragment pack.
class ExComShopNewTable1 : public NewShopTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ShopNewTable1";
    static constexpr const char* RuneGachaPath = "Prefabs/UI/Shop/Canvas_RuneGacha";
    static constexpr const char* GachaBoxInfoPath = "Prefabs/UI/Shop/Canvas_GachaBoxInfo";
    // Two boxes of four buttons, which is why the per-box arrays have two entries.
    static constexpr int RuneButtons = 8;
    static constexpr int RuneDescText = 511034;
    static constexpr int RecommendTimeText = 521051;
    static constexpr int RecommendMaxText = 521054;
    static constexpr int RecommendVideoNumText = 521055;

    engine::Ref<engine::UiRect> recTrans_RuneGacha;
    // The index is shared with m_runeGachaPriceTexts and with the Price list of the current drop
    // row, so all three must keep the same order.
    std::array<engine::Ref<engine::Button>, RuneButtons> m_runeGachaButtons;
    std::array<engine::Ref<engine::Text>, RuneButtons> m_runeGachaPriceTexts;
    std::array<engine::Ref<engine::Text>, 2> m_runeTipTexts;
    std::array<engine::Ref<engine::Text>, 2> text_KeyNums;
    std::array<engine::Ref<engine::Button>, 2> button_Infos;
    engine::Ref<engine::UiRect> recTrans_AdvancedFrag;
    // Owned by the tab, like the two refresh buttons below; each is tested for null before use.
    std::unique_ptr<ExComAdvancedFrag> exCom_AdvancedFrag;
    engine::Ref<RondixVerticalRect> loop_ListIap;
    engine::Ref<RondixVerticalRect> loop_ListRecommend;
    engine::Ref<RondixVerticalRect> loop_ListEvolution;
    engine::Ref<engine::Text> text_RecommendTime;
    engine::Ref<engine::Text> text_RecommendVideoNum;
    engine::Ref<engine::UiRect> recTrans_BtnRecommend;
    engine::Ref<engine::UiRect> recTrans_RecommendMax;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    /// The countdown value last shown.
    std::int64_t _oldRecmmendTimeDowTime = -1;

    explicit ExComShopNewTable1(engine::UiRect* root);
    ~ExComShopNewTable1() override;

    // Does nothing when the tab is already shown, so new args take effect only after a CloseExCom.
    void SetExCom(const NuvoFramework::UI::Base::ShowArgs& args);
    void CloseExCom();
    void Refrsh();
    void Tick(float deltaTime) override;

    void RefreshStoreList();
    void RefreshRuneSection();
    void RefreshAdvancedFrag();
    // idx runs from 0 to RuneButtons - 1 and covers both boxes; an index without a price is
    // ignored.
    void OnClickRuneButton(int idx);
    void OnClickStorePack(IapManager::ProductPtr product);
    void RefreshRecommendList();
    void RefreshEvolutionList();
    // Cheap enough for every tick, as it writes the text just when the value has changed.
    void UpdateRecommendTime();
    void OnClickRecommend(ShopNewProductPtr product);
    void OnClickEvolution(ShopNewProductPtr product);
    /// False, with the toast, when no paid refresh is left today.
    bool IsCanRefreshProductRecommend();

private:
    // Every true call starts by dropping what is connected, so repeated calls do not pile up
    // handlers.
    void Listen(bool on);
    void OnActivityStateChanged(ZarnetActivity& activity);
    /// Pays `product` in diamonds and shows it; false when the diamonds are short.
    bool BuyWithDiamonds(ShopNewProduct& product, void (NuvoFramework::Persistent::ShopNewManager::*record)(ShopNewProduct&));
    void ArmRefreshButtons();
    // The handlers are members because removal must be given the same handler that was registered;
    // one made on the spot would not match.
    MsgManager::Handler recommendRefresh_ = MsgManager::MsgDelegate::Make([this](MsgArgs*) { RefreshRecommendList(); });
    MsgManager::Handler productsReady_ = MsgManager::MsgDelegate::Make([this](MsgArgs*) { RefreshStoreList(); });
    // Ignores the item id and the change, and redraws the section from the current key counts.
    ItemManager::ItemListener::Handler itemsChanged_ =
        ItemManager::ItemListener::Make([this](int, int) { RefreshRuneSection(); });
    // The first Listen(true) disconnects these while they are still empty, so they must accept
    // that; the same goes for the two keys below.
    engine::Delegate<void(ZarnetActivity&)>::Connection stateChanged_;
    engine::Delegate<void()>::Connection listChanged_;
    engine::HandlerKey fragTimesKey_{};
    engine::HandlerKey runeDataKey_{};
    /// Reads as null once the tab is gone, for the payment's late answer.
    std::shared_ptr<ExComShopNewTable1*> self_ = std::make_shared<ExComShopNewTable1*>(this);
};
