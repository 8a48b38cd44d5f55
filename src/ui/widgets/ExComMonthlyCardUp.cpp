/*
 * Offers a card purchase beside a bonus: SetExCom stores the buff type, card ids and callback, and
 * OnClick later uses them to open the pop-up.
 */
#include "ui/widgets/ExComMonthlyCardUp.h"

#include <any>

#include "data/account/BuffManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

ExComMonthlyCardUp::ExComMonthlyCardUp(engine::UiRect* root)
    : recTrans(root), self_(std::make_shared<ExComMonthlyCardUp*>(this)) {
    button_self = root ? root->gameObject()->GetComponent<engine::Button>() : nullptr;
    text_Des = root ? ExComParts::Child<engine::Text>(root, "Text_Des") : nullptr;
    // The listener holds a token of this widget, so a click after it is gone does nothing.
    if (button_self)
        button_self->onClick().AddListener([self = self_] {
            if (*self) (*self)->OnClick();
        });
}

// The listener shares ownership of the pointer cell and may outlive this object. Clearing the cell
// is what its check sees, so the listener itself need not be removed.
ExComMonthlyCardUp::~ExComMonthlyCardUp() { *self_ = nullptr; }

std::unique_ptr<ExComMonthlyCardUp> ExComMonthlyCardUp::CreateInstance() {
    return ExComParts::Create<ExComMonthlyCardUp>();
}

void ExComMonthlyCardUp::SetExCom(int aBuffTp, const std::string& description, std::vector<int> cardIds,
                                  std::function<void()> callBack) {
    buffTp = aBuffTp;
    relativeMouthlyCardIds = std::move(cardIds);
    clickCallBack = std::move(callBack);
    if (text_Des) text_Des->SetText(description);
    // Slots 1 up to the slot count less 2: the supreme and the lifetime card, whatever
    // cards the click offers.
    const MonthlyCardManager& cards = MonthlyCardManager::Instance();
    const std::vector<int>& slots = cards.MonthlyCardIDList;
    bool canBuy = false;
    // Stops at the first buyable card. With four slots it tests 1 and 2. Adding 2 to the slot,
    // instead of subtracting it from the unsigned size, keeps a list of fewer than two entries
    // from wrapping round.
    for (std::size_t slot = 1; slot + 2 <= slots.size() && !canBuy; ++slot) canBuy = cards.IsCanBuy(slots[slot]);
    if (button_self) button_self->SetInteractable(canBuy);
}

void ExComMonthlyCardUp::CloseExCom() {
    if (text_Des) text_Des->SetText("");
    relativeMouthlyCardIds.clear();
    clickCallBack = nullptr;
}

void ExComMonthlyCardUp::OnClick() {
    if (BuffManager::Instance().GetComBuff(buffTp) > 0) return;
    // The arguments go by position: the exit action, then the card ids.
    UIHud::OpenScreen(MonthlyCardPopupPath, {std::any(clickCallBack), std::any(relativeMouthlyCardIds)});
}
