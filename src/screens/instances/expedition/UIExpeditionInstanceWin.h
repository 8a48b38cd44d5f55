#pragma once
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/items/ItemConfigData.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "screens/instances/expedition/ClaimWayName.h"
#include "screens/instances/expedition/ElementExpeditionInstanceWinBuff.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComMonthlyCardUp.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The victory of an expedition battle: the point's items and expedition buffs, one of
/// them free or all of them for an advert or diamonds, and the monthly card that adds
/// keys. It closes only by a claim. Shown with [0] the point key (`std::string`) and,
/// optionally, [1] a `std::function<void()>` run after the claim. Main thread only.
class UIExpeditionInstanceWin : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceWin";
    static constexpr int CellCount = 2;
    static constexpr int LanguageCardUp = 521142;
    /// The monthly cards that raise the expedition's keys, and the card list's slot of the one on offer.
    static inline const std::vector<int> MonthlyCardIds{90, 100};
    static constexpr int MonthlyCardSlot = 2;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<ExpeditionInstanceLevelData> m_data;
    /// The level's items, then its buffs.
    std::vector<ItemIDNum> m_rewards;
    int m_curSelect = 0;
    std::function<void()> m_callBack;

    std::unique_ptr<ExObjComBtn01> exObj_Get;
    std::unique_ptr<ExComVideoBtn01> exCom_GetAll;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExComMonthlyCardUp> exCom_MonthlyCardUp;
    std::array<std::unique_ptr<ElementExpeditionInstanceWinBuff>, CellCount> element_ExpeditionInstanceWinBuffArray;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void SetCommBuffUp();
    void RefreshSelect();
    /// Grants the selected reward (`Normal`) or every reward, reports it, closes and then
    /// runs the callback; once per showing.
    void ClaimReward(DOT_ClaimWay way);
    void ClickSure();
    void OnVideoEnd(bool isOk, const std::any& extra);
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);

private:
    void ShowReward(int index, ElementExpeditionInstanceWinBuff& cell);
    bool m_claimed = false;
};
