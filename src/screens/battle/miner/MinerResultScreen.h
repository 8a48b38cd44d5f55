#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"

/// What the mining run's victory and defeat screens share: the waves the run got
/// through, and Sure, which leads home and back into the hub; the battle is torn down
/// once the screen has closed. They grant nothing: the waves' rewards wait in the hub.
/// Main thread only.
class MinerResultScreen : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Button> button_Sure;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickSure();

protected:
    /// The solo sound the screen opens with.
    virtual const char* Sound() const = 0;
};
