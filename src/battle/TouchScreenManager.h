#pragma once
#include "battle/ISceneManager.h"
#include "framework/Singleton.h"

/// The battle's touch handling, on from `Install` to `Uninstall`. What a touch does in a
/// battle comes with the battle HUD; until then it only keeps its state.
class TouchScreenManager : public NuvoFramework::Singleton::Singleton<TouchScreenManager>, public ISceneManager {
public:
    bool isInite = false;

    void Install() override { isInite = true; }
    void Uninstall() override { isInite = false; }
    void OnUpdate() override {}
};
