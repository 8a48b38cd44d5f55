#pragma once
#include <string>

#include "screens/offers/AdOrDiamondPopup.h"
#include "ui/core/ScreenRegistration.h"

/// An amount of one item sold a number of times a day, for an advert or diamonds: the
/// count starts at the daily maximum on the first show of a day and falls by one a purchase.
class DailyCounterPopup : public AdOrDiamondPopup {
public:
    /// The purchases left today.
    int Count() const;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnNewDay();

protected:
    /// The daily counter's name, the item, the amount per purchase and purchases a day.
    virtual const char* FuncName() const = 0;
    virtual int ItemId() const = 0;
    virtual int Amount() const = 0;
    virtual int Max() const = 0;
    virtual AD_Placement Placement() const = 0;
    virtual DotID Dot() const = 0;
    /// Whether a purchase closes the pop-up.
    virtual bool ClosesAfterClaim() const = 0;
    void Claim(int way) override;

private:
    void ShowCount();
    bool listening_ = false;
};

/// Stamina for an advert or diamonds, `VideoBuyPhyMax` times a day; it closes after each
/// purchase. Opened by the top bar's stamina button and the level screens.
class UIBuyPhy : public DailyCounterPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyPhy";
    static constexpr const char* funcName = "VideoBuyPhy";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

protected:
    const char* FuncName() const override { return funcName; }
    int ItemId() const override;
    int Amount() const override;
    int Max() const override;
    AD_Placement Placement() const override { return AD_Placement::LookVideoBuyPhy; }
    DotID Dot() const override { return DotID::LookVideoBuyPhy; }
    bool ClosesAfterClaim() const override { return true; }
};

/// Sweep tickets for an advert or diamonds, `VideoBuySweepsMax` times a day; it stays open.
class UIBuySweeps : public DailyCounterPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuySweeps";
    static constexpr const char* funcName = "VideoBuySweeps";
    static constexpr const char* TicketSprite = "Common_icon_Ticket1";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

protected:
    UIFlag Flag() const override { return UIFlag::Fix; }
    const char* FuncName() const override { return funcName; }
    int ItemId() const override;
    int Amount() const override;
    int Max() const override;
    AD_Placement Placement() const override { return AD_Placement::LookVideoBuySweeps; }
    DotID Dot() const override { return DotID::LookVideoBuySweeps; }
    bool ClosesAfterClaim() const override { return false; }
};
