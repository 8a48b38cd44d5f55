/*
 * Keeps a field's text and its label in step: both setters end in `ShowText`, which skips a
 * missing label, and only `SetText` notifies, once the label is updated.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(const std::string& value) {
    if (value == text_) return;
    SetTextWithoutNotify(value);
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = value;
    ShowText();
}

void InputField::SetTextComponent(Text* label) {
    textComponent_ = label;
    ShowText();
}

void InputField::ShowText() {
    if (textComponent_) textComponent_->SetText(text_);
}

}  // namespace engine
