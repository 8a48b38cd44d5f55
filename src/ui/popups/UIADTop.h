#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// A fixed overlay with the two screen areas for banner and interstitial adverts. The
/// game shows neither kind, so nothing opens it.
class UIADTop : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/AD/Canvas_ADTop";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The loaded bar, once one of the two areas was asked for.
    static inline engine::Ref<engine::SceneObject> adTopUI;
    engine::Ref<engine::UiRect> recTrans_BannerDown;
    engine::Ref<engine::UiRect> recTrans_Interstitial;

    /// Opens the bar when none is cached.
    static engine::UiRect* BannerDownRect();
    /// Looks the loaded bar up without opening it; null when it is not loaded.
    static engine::UiRect* InterstitialRect();

    void FindMember() override;
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs&) override {}
    void OnClose() override {}

private:
    static UIADTop* Cached();
};
