#pragma once
#include <functional>
#include <memory>

#include "data/purchases/IapManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"

/// The choose-able fragment pack: the chosen fragment with its price, discount and the
/// purchases left today; the add button opens the choose pop-up. The callback gets null
/// after the pop-up exits and after a purchase, and the store's product after a failed
/// payment of a diamond or grow pack. Main thread only; the host owns it.
class ExComAdvancedFrag {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_AdvancedFrag";
    static constexpr const char* ChooseFragPopupPath = "Prefabs/UI/Shop/Canvas_ChooseFragPopup";
    static constexpr int LeftTimesText = 500169;
    using CallBack = std::function<void(IapManager::ProductPtr)>;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Purchase;
    engine::Ref<engine::UiRect> recTrans_SellOff;
    engine::Ref<engine::Text> text_SellOff;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::Button> button_Add;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::UiRect> recTrans_ItemIcon;
    engine::Ref<engine::UiRect> recTrans_TipAdd;
    engine::Ref<engine::Text> text_LeftTimes;
    CallBack _callBack;

    explicit ExComAdvancedFrag(engine::UiRect* root);
    ExComAdvancedFrag(const ExComAdvancedFrag&) = delete;
    ExComAdvancedFrag& operator=(const ExComAdvancedFrag&) = delete;
    ~ExComAdvancedFrag();

    void SetExCom(CallBack aCallBack);
    void HideAll();
    void CloseExCom();
    void OnClickPurchase();
    void OnClickAdd();

private:
    IapManager::ProductPtr product_;
    /// Reads as null once the widget is gone, for the payment's late answer.
    std::shared_ptr<ExComAdvancedFrag*> self_ = std::make_shared<ExComAdvancedFrag*>(this);
};
