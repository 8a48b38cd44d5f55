#pragma once
#include <memory>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/DotID.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExObj/ExObjCoinBtn.h"

namespace engine {
class Sprite;
}

/// What a shop cell shows of the item at its row, as its building reads it.
struct ShopItemView {
    int id = 0;
    int level = 0;
    /// -1 at the top level, 0 while the building's level holds the next one back, 1 buyable.
    int state = -1;
    /// The coins of the step from this level, and the building level it needs.
    int cost = 0;
    int unlockLevel = 0;
    /// The coin button's title: the text of a first purchase or of a raise.
    int title = 0;
    std::string name;
    engine::Sprite* icon = nullptr;
    std::string detail;
};

/// A cell of a building that sells battle buffs level by level for coins (hospital,
/// recycling, wish tree): the item's name, level, icon and effect, and the coin button of
/// its next level while the building's level allows it. Bound to row `index` of its
/// building's list; keeps its button current through a listener on the coins while bound.
class ElementBuildShopItem : public ElementCell {
public:
    static constexpr int LevelText = 106;
    static constexpr int GatedText = 110;
    static constexpr int FirstTitle = 111;
    static constexpr int RaiseTitle = 112;

    /// Where the buildings' cells differ.
    struct Rules {
        int building = 0;
        int costItem = 0;
        DotID dot{};
        /// "LevelDetail/LevelUpgrad" is hidden (else left as the template has it).
        bool hideUpgrad = false;
        /// The button is enabled (grey when not) by the coins when the cell is drawn.
        bool drawSetsEnabled = false;
        /// The price is written in red while the coins fall short.
        bool redPriceWhenShort = false;
        /// A change of the coins sets the button's enabled state besides its red mark.
        bool coinsSetEnabled = false;
    };

    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_LevelDetail;
    engine::Ref<engine::UiRect> recTrans_LevelUpgrad;
    engine::Ref<engine::Text> text_UnlockDes;
    engine::Ref<engine::UiRect> recTrans_MaxLabel;
    std::unique_ptr<ExObjCoinBtn> exObj_CoinBtn;

    ~ElementBuildShopItem() override;
    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    void OnClickLevelup();
    /// What the cell shows; meaningful once `Drawn`.
    const ShopItemView& View() const { return view_; }
    bool Drawn() const { return drawn_; }

protected:
    explicit ElementBuildShopItem(const Rules& rules) : rules_(rules) {}
    /// The item at row `row`; false when its level row is missing (logged).
    virtual bool Resolve(int row, ShopItemView& view) const = 0;
    /// Raises the item one level; the caller has paid. The new level.
    virtual int Levelup(int id) = 0;

private:
    void Refresh();
    void OnCoinsChanged(int = 0, int = 0);
    void ShowCoinState(bool setEnabled);
    void Listen();

    const Rules& rules_;
    ShopItemView view_;
    bool drawn_ = false;
    ItemManager::ItemListener::Handler coinListener_ =
        ItemManager::ItemListener::Bind(this, &ElementBuildShopItem::OnCoinsChanged);
    bool listening_ = false;
};
