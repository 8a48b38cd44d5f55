#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"
#include "framework/MsgManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/ScreenRegistration.h"

/// The bar of five tabs along the bottom of the home screens: house, stages, formation,
/// recruiting and the home page. It opens the chosen tab's screen, tells the top bar which
/// currencies to show for it, keeps red dots on three tabs, locks the Recruit tab until
/// its feature opens and switches tabs when any screen asks with `MainMenuBtnsSwith`.
/// Created once and kept; main thread only.
class UIMainMenuBtns : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static constexpr int recruitFuncID = 127;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One tab: the screen it opens and the top bar it asks for.
    struct Tab {
        int tp;
        const char* screen;
        /// `HUDState`'s payload; empty for the Tower tab, which closes the top bar.
        std::vector<int> hudItems;
        int hudAnchor;
    };
    static const std::vector<Tab>& Tabs();

    /// The current tab (`MainMenuBtsTP`).
    int btsTP = MainMenuBtsTP::Board;
    /// The screen the current tab opened; empty before the first tab and while closed.
    std::string curOpenUI;
    engine::Ref<engine::Toggle> toggle_Tower, toggle_Level, toggle_Role, toggle_Recruit, toggle_Board;
    engine::Ref<engine::UiRect> recTrans_RedRoom_Tower, recTrans_RedRoom_Role, recTrans_RedRoom_Recruit;
    engine::Ref<engine::UiRect> recTrans_LockRecruit;
    engine::Ref<engine::Image> image_Room_Ready;

    ~UIMainMenuBtns() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickTower(bool on) { OnClickTab(MainMenuBtsTP::Tower, on); }
    void OnClickChooseLevel(bool on) { OnClickTab(MainMenuBtsTP::Level, on); }
    void OnClickReady(bool on) { OnClickTab(MainMenuBtsTP::Role, on); }
    void OnClickRecruit(bool on) { OnClickTab(MainMenuBtsTP::Recruit, on); }
    void OnClickBoard(bool on) { OnClickTab(MainMenuBtsTP::Board, on); }
    /// Argument 0: the tab (`MainMenuBtsTP`). Shows the bar first when it is hidden.
    void MainMenuBtnsSwith(MsgArgs* args);
    /// Argument 0: the opened feature; the Recruit tab's opens it.
    void OnOpenShop(MsgArgs* args);

    void SetTowerRed();
    void SetRoleRed();
    void SetRecruitRed();

private:
    void SetUIType();
    void OnClickTab(int tp, bool on);
    engine::Toggle* ToggleOf(int tp) const;
    /// Turns the toggle of `btsTP` on; its handler opens the tab's screen.
    void SetToggle();
    void SetRecruitLock(bool locked);
    void Listen(bool on);
    void SetRecruitSprite();

    MsgManager::Handler switchHandler_ = MsgManager::MsgDelegate::Bind(this, &UIMainMenuBtns::MainMenuBtnsSwith);
    MsgManager::Handler unlockHandler_ = MsgManager::MsgDelegate::Bind(this, &UIMainMenuBtns::OnOpenShop);
    bool waitingUnlock_ = false;
    std::vector<std::pair<int, MsgManager::Handler>> busHandlers_;
    std::vector<std::pair<int, ItemManager::ItemListener::Handler>> itemHandlers_;
    std::optional<ItemManager::ItemListener::Handler> allItemsHandler_;
    std::optional<engine::HandlerKey> languageKey_;
};
