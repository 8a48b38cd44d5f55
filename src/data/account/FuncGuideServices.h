#pragma once
#include <functional>
#include <string>
#include <vector>
#include <any>

/// What the feature unlocks, the tutorial, the award flow and the purchase flow ask of
/// the subsystems above the player data (stages, screens, the guide's own
/// screens). Their owners install these at start-up; unset slots answer 0, false or an
/// empty text and do nothing. Main thread only.
class FuncGuideServices {
public:
    using ShowArgs = std::vector<std::any>;
    /// The shared message box's texts by language id: 0 gives the box's default, a
    /// negative button id hides that button. `callBack` gets true for confirm.
    struct MessageBox {
        int titleLangId = 0;
        int contentLangId = 0;
        int confirmLangId = 0;
        int cancelLangId = 0;
        std::function<void(bool)> callBack;
    };

    /// The main-level record's `currentStage`.
    static std::function<int()>& CurrentStage();
    /// `MainLevelManager.LevelStageName`.
    static std::function<std::string(int)>& LevelStageName();
    /// A screen by template path is loaded and showing.
    static std::function<bool(const std::string&)>& IsUIShowing();
    static std::function<void(const std::string&, const ShowArgs&)>& ShowUI();
    static std::function<void(const std::string&)>& CloseUI();
    /// `UIMessageBox` shown with its parameter.
    static std::function<void(const MessageBox&)>& ShowMessageBox();
    /// `ExComHitMessage.Hit`.
    static std::function<void(const std::string&)>& Hit();
    /// `UIGuide.ShowPanel` and `UIDialogue.StartShow` with a guide id.
    static std::function<void(int)>& GuideShowPanel();
    static std::function<void(int)>& DialogueStartShow();

    static int GetCurrentStage() { return CurrentStage() ? CurrentStage()() : 0; }
    static bool UIShowing(const std::string& path) { return IsUIShowing() && IsUIShowing()(path); }
    static void Show(const std::string& path, const ShowArgs& args = {}) {
        if (ShowUI()) ShowUI()(path, args);
    }
    static void Close(const std::string& path) {
        if (CloseUI()) CloseUI()(path);
    }
    static void Box(const MessageBox& box) {
        if (ShowMessageBox()) ShowMessageBox()(box);
    }
    static void Reset();
};
