#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The recruit tab: the pity progress and four draw buttons, one or ten draws paid with
/// diamonds or invitations (invitations whenever there are enough). A draw is paid first,
/// then drawn and credited when the opening animation ends; the tutorial's first press
/// gives a fixed role instead. Shown with no arguments.
class UIRecruitChoukaNew : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/RecruitNew/Canvas_RecruitChoukaNew";
    static constexpr const char* OpenPath = "Prefabs/UI/RecruitNew/Canvas_ChoukaOpen";
    static constexpr const char* SinglePath = "Prefabs/UI/RecruitNew/Canvas_DanchouPopupNew";
    static constexpr const char* TenPath = "Prefabs/UI/RecruitNew/Canvas_ChoukaPopupNew";
    static constexpr const char* BuyDiamondPath = "Prefabs/UI/Shop/Canvas_BuyDiamond";
    static constexpr int FirstGuide = 1524;
    static constexpr int SecondGuide = 4304;
    static constexpr int HintText = 521036;
    using Continuation = std::function<void()>;
    /// What the ten-result screen is shown with: each result as drawn, and whether it was new.
    using TenResults = std::vector<std::pair<ItemDataNum, bool>>;  // as the ten-result screen takes them
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int price1 = 0;
    int priceMulit = 0;
    int price1Item = 1;
    int priceMulitItem = 0;
    bool isGuide = false;
    bool isGuide2 = false;

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Button> button_1Buy;
    engine::Ref<engine::Text> text_1Buy;
    engine::Ref<engine::Button> button_10Buy;
    engine::Ref<engine::Text> text_10Buy;
    engine::Ref<engine::UiRect> recTrans_SellOff;
    engine::Ref<engine::Text> text_SellOff;
    engine::Ref<engine::Button> button_1Buyinvita;
    engine::Ref<engine::Text> text_1BuyInvita;
    engine::Ref<engine::Button> button_10BuyInvita;
    engine::Ref<engine::Text> text_10BuyInvita;
    engine::Ref<engine::Text> text_HintRank;
    engine::Ref<engine::Image> image_Pro;
    engine::Ref<engine::Text> text_ProDes;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClick1Buy();
    void OnClick10Buy();
    void OnClick1BuyInvita();
    void OnClick10BuyInvita();
    void RefreshPity();
    void RefreshButtons(int itemId = 0, int change = 0);

private:
    void SetUIType();
    void OpenOpening(bool skip, bool ten, Continuation next);
    void DrawOne(int payItem, int price);
    void DrawTen(int payItem, int price);
    void GuideDraw(int id, int num);

    ItemManager::ItemListener::Handler invitationListener =
        ItemManager::ItemListener::Bind(this, &UIRecruitChoukaNew::RefreshButtons);
};
