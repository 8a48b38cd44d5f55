#pragma once
#include <memory>
#include <string>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DOT_ClaimWay.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixHorizontalRect.h"

/// The goose egg's reward: claimed once by the receive or the return button, or twice
/// after an advert or for diamonds. A single claim may lead to the extra-egg offer.
class UIBuild_GooseRocRewardOpen : public NuvoFramework::HotFix::BaseUI {
public:
    static int RegistSystem(const std::string& className);

    ItemManager::ItemCountDic rewardDic;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<RondixHorizontalRect> loop_List;
    engine::Ref<engine::Button> button_ReceiveRewards;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExComVideoBtn01> exCom_DoubleVideo;
    engine::Ref<engine::Text> text_Des;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReceive();
    /// Pays the reward twice, claimed the given way (advert or diamonds).
    void DoubleClaim(DOT_ClaimWay way);

private:
    /// One claim per showing, whichever button asks first.
    bool TakeClaim();
    bool claimed = false;
};
