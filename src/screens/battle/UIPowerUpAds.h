#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"

class ExComDiamondBtn;
class ExComVideoBtn01;

/// The offer to start the current main stage with the power-up buff, for an advert or a
/// fixed price in diamonds; the battle starts at once, without taking stamina. Opened by
/// the level page's power-up button without arguments. Main thread only.
class UIPowerUpAds : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_PowerUpAds";
    static constexpr const char* TitleSprite = "Img_PowerUpAds004";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;

    UIPowerUpAds();
    ~UIPowerUpAds() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// The advert's result: on success the offer closes and the powered-up battle starts.
    void OnLookEnd(bool success, const std::any& extra = {});
    /// The diamond button's result (it has taken the diamonds, or offered to buy them).
    void OnPurchasedByDiamondCallBack(bool success, const std::any& extra = {});
};
