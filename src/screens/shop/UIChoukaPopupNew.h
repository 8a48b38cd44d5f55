#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/shop/ExComChoukaFragNew.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The ten results of a ten-draw, turned one after another; a new role waits for its
/// introduction to be left. Skip turns the rest at once. Shown with: [0] `Results`.
class UIChoukaPopupNew : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/RecruitNew/Canvas_ChoukaPopupNew";
    static constexpr int CardCount = 10;
    static constexpr float ReturnDelay = 0.5f;
    /// Each result as drawn, and whether its role was new.
    using Results = std::vector<std::pair<ItemDataNum, bool>>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_Jump;
    engine::Ref<engine::UiRect> recTrans_Continue;
    std::array<std::unique_ptr<ExComChoukaFragNew>, CardCount> exCom_Cards;
    AnimationManager::Anims anims;
    Results NewData;
    int curIndex = 0;
    bool isJump = false;
    /// Every card has been turned.
    bool ended = false;

    ~UIChoukaPopupNew() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();
    void NextCard(MsgArgs* args = nullptr);

private:
    void CloseCards();
    MsgManager::Handler nextHandler = MsgManager::MsgDelegate::Bind(this, &UIChoukaPopupNew::NextCard);
    std::int64_t returnDelay = 0;
};
