/*
 * Opens the card pop-up from a small button; SetExCom hooks the click and CloseExCom, also run by
 * the destructor, unhooks it.
 */
#include "ui/widgets/ExComNoADBanner.h"

#include <any>

#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

ExComNoADBanner::ExComNoADBanner(engine::UiRect* root) : recTrans(root) {
    if (root) button_self = root->gameObject()->GetComponent<engine::Button>();
}

ExComNoADBanner::~ExComNoADBanner() { CloseExCom(); }

std::unique_ptr<ExComNoADBanner> ExComNoADBanner::CreateInstance() {
    return ExComParts::Create<ExComNoADBanner>();
}

void ExComNoADBanner::SetExCom(AD_Placement aPlacement, std::function<void()> aCallBack) {
    placement = aPlacement;
    callBack = std::move(aCallBack);
    if (!button_self) return;
    // Clearing first keeps repeated SetExCom calls from stacking handlers, which would open the
    // pop-up several times per click.
    button_self->onClick().RemoveAllListeners();
    button_self->onClick().AddListener(this, &ExComNoADBanner::OnClick);
}

void ExComNoADBanner::CloseExCom() {
    placement = AD_Placement::None;
    callBack = nullptr;
    if (button_self) button_self->onClick().RemoveAllListeners();
}

// The empty first argument holds the place of the exit action; the offered cards come second.
void ExComNoADBanner::OnClick() { UIManager::Instance().Show(MonthlyCardPopupPath, {std::any(), std::any(OfferedCards)}); }
