#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;

/// A text box the player types into. Headless, typing is setting `text`: listeners hear
/// every change, from the player or from code, but not a text set to what it already is.
/// The text shows in `textComponent` when one is set.
class InputField : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    /// Listeners get the new text, in the order added.
    Delegate<void(std::string)>& onValueChanged() { return onValueChanged_; }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* label);

protected:
    // A template fills the label after this control; the text goes into it once all is made.
    void Awake() override { ShowText(); }

private:
    void ShowText();

    std::string text_;
    Ref<Text> textComponent_;
    Delegate<void(std::string)> onValueChanged_;
};

}  // namespace engine
