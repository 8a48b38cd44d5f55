#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"

/// What the trial's win and fail screens share: the confirm button that leads on (to the
/// next battle of the chain, or back to the activity), the battle torn down first, and
/// the close hook that tears down whatever battle is left.
class TrialResultScreen : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::Button> button_Confirm;

    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;
    /// Closes the screen, tears the battle down and runs the battle's return step: the
    /// mining mode's return to the menu, else the description's extra-screen step.
    void OnClickExit();

protected:
    /// Plays `sound` on the solo channel.
    static void PlayResultSound(const std::string& sound);
};
