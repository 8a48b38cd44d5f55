#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The shared pop-up with a title, a message and a cancel and a confirm button (either may
/// be left out) that tells a callback the player's choice.
class UIMessageBox : public NuvoFramework::HotFix::BaseUI {
public:
    /// The box's one show argument.
    struct UIMessageBoxParameter {
        int contentLangId = 0;
        /// 0 uses 511029.
        int titleLangId = 0;
        /// 0 uses 511032; negative hides the cancel button.
        int cancelLangId = 0;
        /// 0 uses 500271; negative hides the confirm button.
        int confirmLangId = 0;
        /// False for cancel, true for confirm.
        std::function<void(bool)> callBack;
        bool isConfirmBtnFirst = false;
    };

    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_MessageBox";
    static constexpr int DefaultTitleLangId = 511029;
    static constexpr int DefaultCancelLangId = 511032;
    static constexpr int DefaultConfirmLangId = 500271;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::function<void(bool)> m_callBack;
    engine::Ref<CustomText::Text> text_Title;
    engine::Ref<CustomText::Text> text_Content;
    engine::Ref<engine::Button> button_Cancel;
    engine::Ref<CustomText::Text> text_Cancel;
    engine::Ref<engine::Button> button_Confirm;
    engine::Ref<CustomText::Text> text_Confirm;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override { m_callBack = nullptr; }
    void OnClickCancel() { Answer(false); }
    void OnClickConfirm() { Answer(true); }

private:
    void SetUIType();
    void Answer(bool confirmed);
};
