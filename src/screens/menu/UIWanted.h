#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

class RondixHorizontalRect;
namespace engine {
class HorizontalLayoutGroup;
}
namespace NuvoFramework::Persistent {
class WantedTaskEx;
}

/// The wanted poster of one bounty: the target's portrait over its stage, the kill marks,
/// the rewards, and one button that claims a finished bounty or sends the player to the
/// stages. Opened without arguments; it follows the wanted tasks while it is shown.
class UIWanted : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Wanted/Canvas_Wanted";
    static constexpr const char* TitleSprite = "Img_Wanted_001";
    static constexpr const char* KillSprite = "jisha";
    static constexpr const char* NoKillSprite = "weijisha";
    static constexpr int ClaimText = 120;
    static constexpr int HuntText = 500285;
    static constexpr int NextText = 500290;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The bounty the poster shows: the oldest finished one waiting for its claim, else the
    /// current one; null when there is neither. Valid until the next claim.
    static NuvoFramework::Persistent::WantedTaskEx* ShownTask();

    ~UIWanted() override;

    engine::Ref<engine::Button> button_Action;
    engine::Ref<engine::Text> text_ActionName;
    engine::Ref<engine::Button> button_Exit;
    engine::Ref<engine::Text> text_Next;
    engine::Ref<engine::Text> text_End;
    engine::Ref<engine::Image> image_ChapterBG;
    engine::Ref<engine::Text> text_TaskName;
    engine::Ref<engine::Text> text_Des1;
    engine::Ref<engine::Text> text_Des2;
    engine::Ref<engine::HorizontalLayoutGroup> killCounter;
    engine::Ref<engine::Text> text_Progress;
    engine::Ref<RondixHorizontalRect> rewardList;
    engine::Ref<engine::Image> image_Title;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnRefresh();
    void OnClickAction();
    void OnClickExit();

private:
    void Listen(bool on);
    void ShowPortrait(const NuvoFramework::Persistent::WantedTaskEx& task);
    void ShowKills(const NuvoFramework::Persistent::WantedTaskEx& task);

    bool listening = false;
};
