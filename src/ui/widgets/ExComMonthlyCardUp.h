#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

/// The offer next to a bonus that a monthly card raises: a tap opens the card pop-up
/// with the cards that raise it, unless the bonus is already active. The host decides
/// when it shows. Main thread only; the host owns it.
class ExComMonthlyCardUp {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_MonthlyCardUp";
    static constexpr const char* MonthlyCardPopupPath = "Prefabs/UI/Shop/Canvas_MonthlyCardPopup";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_Des;
    /// The account buff type of the bonus (`ComBuffTP`).
    int buffTp = 0;
    std::vector<int> relativeMouthlyCardIds;
    /// Handed to the pop-up as its exit action.
    std::function<void()> clickCallBack;

    explicit ExComMonthlyCardUp(engine::UiRect* root);
    ExComMonthlyCardUp(const ExComMonthlyCardUp&) = delete;
    ExComMonthlyCardUp& operator=(const ExComMonthlyCardUp&) = delete;
    ~ExComMonthlyCardUp();
    static std::unique_ptr<ExComMonthlyCardUp> CreateInstance();

    /// Shows `description`; the button reacts while one of `cardIds` can still be bought.
    void SetExCom(int aBuffTp, const std::string& description, std::vector<int> cardIds,
                  std::function<void()> callBack);
    void CloseExCom();
    void OnClick();

private:
    std::shared_ptr<ExComMonthlyCardUp*> self_;
};
