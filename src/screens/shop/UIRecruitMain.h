#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The older list of card-draw pools: six slots unlocked by the community level, the
/// last unlocked one marked hot, and the blessing bag's progress, which opens the bag
/// once the paid draws reach it. Opened by path only.
class UIRecruitMain : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Recruit/Canvas_RecruitMain";
    static constexpr int SlotCount = 6;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One pool slot.
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image_Bg;
        engine::Ref<engine::Image> image_Quilaty;
        engine::Ref<engine::UiRect> recTrans_Lock;
        engine::Ref<engine::Text> text_UnlockDes;
        engine::Ref<engine::UiRect> recTrans_Hot;
        engine::Ref<engine::Image> image_Show;
        engine::Ref<engine::Image> image_Hot;
        bool locked = false;
    };

    ~UIRecruitMain() override;

    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::UiRect> recTrans_Blessing;
    engine::Ref<engine::Image> image_FudaiBG;
    engine::Ref<engine::Text> text_BlessingPro;
    engine::Ref<engine::Text> text_BlessingGet;
    engine::Ref<engine::Image> image_FudaiIcon;
    std::array<Slot, SlotCount> slots;
    AnimationManager::Anims anims;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshBlessing();
    void OnClickSlot(int i);

private:
    void OnBlessingChanged(MsgArgs*) { RefreshBlessing(); }
    void Listen(bool on);
    MsgManager::Handler blessingHandler = MsgManager::MsgDelegate::Bind(this, &UIRecruitMain::OnBlessingChanged);
    bool listening = false;
};
