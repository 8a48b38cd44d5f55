#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/widgets/RankVfx.h"
#include "ui/core/ScreenRegistration.h"

/// One rare item revealed with its quality colour and effects; the activity gacha tabs
/// chain these one item at a time. Shown with: [0] item id, [1] optional
/// `std::function<void()>` (with it the pop-up closes at once, for the next in the chain).
class UIRareItemGot : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CombinationActivity/Canvas_RareItemGot";
    static constexpr float RevealDelay = 1.6f;
    static constexpr float RevealDuration = 0.7f;
    static constexpr float CloseLock = 2.5f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int itemID = 0;
    engine::Ref<engine::Animator> aniamtor;
    std::function<void()> callBack;
    RankVfx rankVfx;
    engine::Ref<engine::UiRect> recTrans_RankVfxParent;
    engine::Ref<engine::Image> image_QualityBG;
    std::unique_ptr<ExComItemIcon> exCom_ItemIconBg;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_ShenHuaVfx;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickExit();

private:
    void Reveal();
    void CancelDelays();
    std::vector<std::int64_t> delays_;
};
