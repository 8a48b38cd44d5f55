/*
 * Builds tutorial steps from factories kept by class name and calls each one on the game driver's
 * update event until it ends itself and passes its guide id to GuideManager.
 */
#include "data/account/GuideStep.h"

#include "config/GuideConfig.h"
#include "data/account/GuideManager.h"
#include "framework/GameDriver.h"

namespace {
std::map<std::string, GuideStep::Factory>& Factories() {
    // A function-local static is built on first use, so a step class may register even during
    // static initialisation.
    static std::map<std::string, GuideStep::Factory> f;
    return f;
}
}  // namespace

GuideStep::~GuideStep() {
    if (subscribed && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
}

void GuideStep::End() {
    if (subscribed && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    subscribed = false;
    if (config) GuideManager::Instance().EndGuide(config->ID);
}

std::shared_ptr<GuideStep> GuideStep::Create(const std::string& className, int guideId) {
    auto it = Factories().find(className);
    if (it == Factories().end() || !it->second) return nullptr;
    std::shared_ptr<GuideStep> step = it->second();
    if (!step) return nullptr;
    step->config = GuideConfig::GetConfigByID(guideId);
    step->Excute();
    // The handler holds only a weak pointer, so the subscription does not keep a dropped step
    // alive.
    std::weak_ptr<GuideStep> weak = step;
    step->updateKey = GameDriver::Instance()->UpdateEventHandler.Add([weak] {
        if (auto s = weak.lock()) s->Update();
    });
    step->subscribed = true;
    return step;
}

void GuideStep::Regist(const std::string& className, Factory factory) { Factories()[className] = std::move(factory); }
bool GuideStep::IsRegistered(const std::string& className) { return Factories().contains(className); }
