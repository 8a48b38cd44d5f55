#pragma once
#include "ui/core/ScreenState.h"

namespace NuvoFramework::HotFix {

/// The base of every screen: a plain object whose mechanics go to its core.
class BaseUI : public NuvoFramework::UI::Base::ScreenState<NuvoFramework::UI::Base::PlainHost> {
public:
    void OnAwake() override = 0;
};

}  // namespace NuvoFramework::HotFix
