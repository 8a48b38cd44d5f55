#pragma once
#include "engine/core/Component.h"
#include "ui/core/ScreenState.h"

namespace NuvoFramework::Component {

/// The screen base as a component on the template itself; it reacts to no engine callback.
class BaseUI : public NuvoFramework::UI::Base::ScreenState<engine::Behaviour> {
public:
    void OnAwake() override = 0;
};

}  // namespace NuvoFramework::Component
