#pragma once
#include <functional>

#include "framework/Singleton.h"

/// The hole mask's events: the hole has arrived on its target, and the target was used.
class GuideDataModel : public NuvoFramework::Singleton::Singleton<GuideDataModel> {
public:
    std::function<void()> FocusTargetDoneEvent;
    std::function<void()> GuideDoneEvent;
};
