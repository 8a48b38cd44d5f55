#pragma once
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

/// The loading screen: the bar, the version, the user id, the age notice and the
/// follow-us button. Built before the screen manager stands.
class UILoading : public NuvoFramework::Singleton::Singleton<UILoading> {
public:
    UILoading();
    /// Builds the screen once.
    static void Load();

    void Show();
    void Close();
    void SetProgress(float percent);
    void SetUserId(const std::string& text);
    void ShowFeedbackBtn(bool show);
    void OnClickAge();
    void OnClickFb();

    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Image> _sliderSlider;
    engine::Ref<engine::Text> _progressText, _versionText, _userIdText;
    engine::Ref<engine::Button> _ageButn, _fbBtn;
    /// Kept for the developer panel's own texts.
    static inline engine::Ref<engine::Font> font;
};

HD_SINGLETON_EXTERN(UILoading);
