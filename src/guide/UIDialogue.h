#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct GuideConfig;
struct GuideDialogueConfig;

/// The tutorial's dialogue step: a speaker figure with its name and a line that types
/// itself out on real time. The first tap completes the line, the second closes the screen
/// and ends the step. A running battle stays paused while it shows. One screen object,
/// hidden between lines; main thread only.
class UIDialogue : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_Dialogue";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The screen object from its creation on; null before.
    static UIDialogue* Instance();
    /// Opens the screen when it is not showing and shows the line of step `id`.
    static void StartShow(int id);

    engine::RoutineHandle mTextRoutine;
    const GuideConfig* guideConfig = nullptr;
    const GuideDialogueConfig* dialogueConfig = nullptr;
    engine::Ref<engine::SceneObject> spineObj;
    engine::Ref<engine::SkeletonPlayer> skeletonGraphic;
    int m_curId = -1;
    std::string curStr;
    /// Seconds of real time per typing tick.
    float mWordSpeed = 0.1f;
    /// Characters added per tick.
    int mUniCharaterSpeech = 1;
    std::vector<std::string> showLog;
    static constexpr char splitChar[2] = {'<', '>'};
    /// Taps counted on this line; 0 while it types.
    int ClickNum = 0;

    engine::Ref<engine::Image> image_Mask;
    engine::Ref<engine::UiRect> recTrans_Content;
    engine::Ref<engine::UiRect> recTrans_Left;
    engine::Ref<engine::UiRect> recTrans_Right;
    engine::Ref<CustomText::Text> text_Des;
    engine::Ref<CustomText::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Next;
    engine::Ref<engine::UiRect> recTrans_Jump;
    engine::Ref<engine::Button> button_Click;

    ~UIDialogue() override;
    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;

    using NuvoFramework::HotFix::BaseUI::Show;
    /// Shows the line of step `id`; the step already shown is ignored. A step or line row
    /// that is missing ends the step at once.
    void Show(int id);
    void OnClickBtn();
    void OnClickJump();
    void OnClickNext();
    void SetBtnState();

private:
    void SetUIType();
    engine::Routine TypeText();
    void PlaceSpeaker();
    /// Moves the screen to the render layer `name` and lets the UI camera draw only it.
    void SetRenderLayer(const char* name);
    void StopTyping();
    void ShowText(const std::string& text);
};
