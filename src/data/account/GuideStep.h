#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"

struct GuideConfig;

/// A custom tutorial step: it watches the game every frame and ends itself.
class GuideStep {
public:
    using Factory = std::function<std::shared_ptr<GuideStep>()>;

    virtual ~GuideStep();
    const GuideConfig* config = nullptr;

    virtual void Excute() = 0;
    virtual void Update() = 0;
    /// Stops the frame calls and ends the guide.
    virtual void End();

    /// Looks up the row, runs `Excute` and starts the frame calls; null for a class name
    /// no step registered.
    static std::shared_ptr<GuideStep> Create(const std::string& className, int guideId);
    /// Step classes register by their class name.
    static void Regist(const std::string& className, Factory factory);
    static bool IsRegistered(const std::string& className);

private:
    engine::HandlerKey updateKey{};
    bool subscribed = false;
};
