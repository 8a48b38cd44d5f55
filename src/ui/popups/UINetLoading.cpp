/*
 * Shows a title and a message that a tween then extends with dots. FindMember finds the two texts,
 * and OnShow refills both on every show, provided it gets two int language ids.
 */
#include "ui/popups/UINetLoading.h"

#include <any>

#include "engine/anim/TweenAnimation.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UINetLoading::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UINetLoading::FindMember() {
    SetUIType();
    text_Title = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(RootAniTrans(), "Image_Bg/Image_Bg4/Text_Title");
    text_Content = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(RootAniTrans(), "Image_Bg/Text_Content");
}

void UINetLoading::OnShow(const ShowArgs& args) {
    // A missing argument and one of another type both give null here, so either leads to the error
    // below and leaves the earlier texts in place.
    const int* title = args.size() > 0 ? std::any_cast<int>(&args[0]) : nullptr;
    const int* message = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr;
    if (!title || !message) {
        Log::Error("UINetLoading: expects [title language id, message language id]", LogColor::red);
        return;
    }
    const std::string content = Formula::GetLanguage(*message);
    if (text_Title) text_Title->SetText(Formula::GetLanguage(*title));
    if (!text_Content) return;
    // The bare message is set before the tween restarts, so the dots grow from the new text:
    // "Wait" ends as "Wait......".
    text_Content->SetText(content);
    // Built anew on every show, so the dots start again after the new message.
    if (auto* tween = text_Content->gameObject()->GetComponent<engine::TweenAnimation>()) {
        // The end text has to be in place before the restart, or the tween would run towards the
        // previous message.
        tween->endValueString = content + "......";
        tween->Kill();
        tween->Restart();
    }
}
