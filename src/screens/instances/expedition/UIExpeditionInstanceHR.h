#pragma once
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/expedition/ClaimWayName.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The expedition's post station: up to three of the player's roles, drawn anew on each
/// showing, offered as hired helpers for the rest of the day; with two or three offers
/// the last one costs diamonds and fights hardest. Taking one closes the pop-up. Opened
/// without arguments by the map. Main thread only.
class UIExpeditionInstanceHR : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceHR";
    static constexpr int MaxOffers = 3;
    /// A hired role's attack is this share of the stage's whole line-up attack, times its ratio.
    static constexpr float AttackShare = 6.0f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The offered owned role ids, in offer order.
    std::vector<int> m_roleIds;
    /// The attack each offer would get, beside `m_roleIds`.
    std::vector<int> m_attacks;
    /// A shown button's root (by instance id) to the offer it takes.
    std::map<engine::InstanceId, int> m_recTransBtnsDic;

    engine::Ref<engine::UiRect> recTrans_Layout;
    engine::Ref<engine::UiRect> recTrans_Img_RankBG1;
    engine::Ref<engine::UiRect> recTrans_Img_RankBG2;
    engine::Ref<engine::UiRect> recTrans_Img_RankBG3;
    engine::Ref<engine::UiRect> recTrans_LayoutBtns;
    std::unique_ptr<ExObjComBtn01> exObj_Get1;
    std::unique_ptr<ExObjComBtn01> exObj_Get2;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::Text> text_LC_511082;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Hires offer `index` at its attack, reports `way` and closes.
    void Claim(DOT_ClaimWay way, int index);
    /// The attack of a hire at `ratio` from a line-up attack of `characterTotalAttack`,
    /// rounded up in single precision as the designers' figures are.
    static int HiredAttack(int characterTotalAttack, float ratio);

private:
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    /// The offer index stored for the button whose root is `root`; -1 when none is.
    int OfferOf(const engine::Ref<engine::UiRect>& root) const;
};
