#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIManager.h"

class ExObjPhysBtn;

/// A screen that shows its template as it is and closes by its own return or exit button.
class ShellPopUp : public NuvoFramework::HotFix::BaseUI {
public:
    void OnAwake() override;
    void OnClickExit();

protected:
    virtual const char* OwnPath() const = 0;
    /// The button that closes the screen; none for an overlay.
    engine::Ref<engine::Button> exitButton;
};

/// The money-pack offer: three pages of the template, no offer action of its own.
class UIMoneyPack : public ShellPopUp {
public:
    static constexpr const char* Path = "Prefabs/UI/MoneyPack/Canvas_MoneyPack";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Transform> contents, layoutDot;
    engine::Ref<engine::Button> button_ArrowLeft, button_ArrowRight, button_Buy, button_Timer;
    engine::Ref<engine::Text> text_Price, text_SellOff, text_Timer;
    engine::Ref<engine::Transform> sellOff, unlockText, expireText, purchasedText, notReadyText, laterText;
    std::array<engine::Ref<engine::Transform>, 3> pages;

    void FindMember() override;

protected:
    const char* OwnPath() const override { return Path; }
};

/// The sweep pop-up of the community scene and the level choice; it shows its template.
class UIMoppingPopup : public ShellPopUp {
public:
    static constexpr const char* Path = "Prefabs/UI/Mopping/Canvas_MoppingPopup";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Text> text_Name, text_Des, text_RewardNum;
    engine::Ref<engine::Transform> moppingUPButtons;
    std::unique_ptr<ExObjPhysBtn> exObj_MoppingUP1, exObj_MoppingUP99;

    UIMoppingPopup();
    ~UIMoppingPopup() override;
    void FindMember() override;

protected:
    const char* OwnPath() const override { return Path; }
};

/// A placeholder page: it hides the top currency bar while open and brings it back on
/// close only when it was showing; it never loads the bar.
class UIFakePage : public ShellPopUp {
public:
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    bool isShow = false;

    void FindMember() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
};

class UIFake_Denglu : public UIFakePage {
public:
    static constexpr const char* Path = "Prefabs/UI/Fake/Canvas_Fake_Denglu";
    static int RegistSystem(const std::string& className);

protected:
    const char* OwnPath() const override { return Path; }
};

class UIFake_House : public UIFakePage {
public:
    static constexpr const char* Path = "Prefabs/UI/Fake/Canvas_Fake_House";
    static int RegistSystem(const std::string& className);
    engine::Ref<engine::Text> text_TitleName;
    void FindMember() override;

protected:
    const char* OwnPath() const override { return Path; }
};

class UIFake_Huiyi : public UIFakePage {
public:
    static constexpr const char* Path = "Prefabs/UI/Fake/Canvas_Fake_Huiyi";
    static int RegistSystem(const std::string& className);

protected:
    const char* OwnPath() const override { return Path; }
};

/// An empty overlay whose mask lets touches through to the screens below.
class UISceneLiveBroadcast : public ShellPopUp {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_SceneLiveBroadcast";
    static int RegistSystem(const std::string& className);
    void FindMember() override;

protected:
    const char* OwnPath() const override { return Path; }
};

/// A screen class without a template, so it is registered under no path and nothing
/// shows it.
class UIDaoshiSkillUI : public NuvoFramework::HotFix::BaseUI {
public:
    void OnAwake() override {}
};
