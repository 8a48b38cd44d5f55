#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/expedition/ClaimWayName.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// A spring point's event: every seated role regains a random amount of stamina, drawn
/// from the free, the advert or the diamond range. One recovery per showing; the pop-up
/// closes 2 s after it on unscaled time. Opened without arguments by the map. Main
/// thread only.
class UIExpeditionInstanceSpring : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceSpring";
    static constexpr int OptionCount = 3;
    /// Seconds the result stays up before the pop-up closes.
    static constexpr float CloseDelay = 2.0f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The result banner's tweens.
    AnimationManager::Anims m_anis;
    std::unique_ptr<ExObjComBtn01> exObj_Get;
    std::unique_ptr<ExComVideoBtn01> exCom_GetAds;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<engine::UiRect> recTrans_Image_Title;
    engine::Ref<engine::Text> text_AddedNum;
    engine::Ref<engine::Button> button_Return;
    /// The free (0), advert (1) and diamond (2) options with their ranges.
    std::array<engine::Ref<engine::UiRect>, OptionCount> recTrans_Img_BGFrameArray;
    std::array<engine::Ref<engine::Text>, OptionCount> text_NumMinArray;
    std::array<engine::Ref<engine::Text>, OptionCount> text_NumMaxArray;

    ~UIExpeditionInstanceSpring() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void ShowClaimBtns(bool isShow);
    /// The recovery of `way` for every seated role; nothing after the first of a showing.
    void ClaimReward(DOT_ClaimWay way);
    void OnVideoEnd(bool isOk, const std::any& extra);
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    void ClickSure();
    void OnClickExit();

private:
    void StopCloseDelay();

    bool m_claimed = false;
    /// The pending close after a claim; 0 for none.
    std::int64_t m_closeTag = 0;
};
