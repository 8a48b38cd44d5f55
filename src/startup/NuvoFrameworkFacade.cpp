/*
 * Connects the framework's services and brings them up. StartUp gives the audio, shader and UI
 * code loader functions that go through RsLoadManager, then installs the services one after
 * another on the calling thread. Load is a coroutine that runs two installs side by side and reads
 * the saved data after both.
 */
#include "startup/NuvoFrameworkFacade.h"

#include "data/DataManager.h"
#include "data/persistence/LocalDataManager.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Shader.h"
#include "framework/AudioManager.h"
#include "framework/CSExtention.h"
#include "framework/GameDriver.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "framework/VibrateManager.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

void NuvoFrameworkFacade::StartUp() {
    Log::Info("StartUp", LogColor::green);
    VibrateManager::Instance().Install();
    AudioManager* audio = AudioManager::Instance();
    // Set before Install, so the loader is already in place while Install runs; the UI manager
    // below follows the same order.
    audio->LoadResourceFunc = [](const std::string& path) {
        return RsLoadManager::Instance().Load<engine::AudioClip>(path);
    };
    audio->Install();
    CSExtention::LoadShaderFunc = [](const std::string& path) {
        return RsLoadManager::Instance().Load<engine::Shader>(path);
    };
    UIManager::Instance().LoadResourceFunc = [](const std::string& path) {
        return RsLoadManager::Instance().Get(path);
    };
    UIManager::Instance().Install();
    RsLoadManager::Instance().AfterInit();
    InputControlManager::Instance()->Install();
    SpawnManager::Instance().Install();
    DataManager::Instance().Install();
    SpriteAtlasHelper::Instance().DoStart();
    Log::Info("StartUp->End", LogColor::green);
}

engine::Routine NuvoFrameworkFacade::Load() {
    GameDriver* driver = GameDriver::Instance();
    driver->StartRoutine(RsLoadManager::Instance().Install());
    driver->StartRoutine(LocalDataManager::Instance().Install());
    // Both routines were started above, so they overlap. The wait ends once both flags are true,
    // and LoadData runs after that.
    const engine::WaitUntil installed{
        [] { return RsLoadManager::Instance().IsInstallEnd && LocalDataManager::Instance().IsInstallEnd; }};
    co_await installed;
    co_await DataManager::Instance().LoadData();
}
