/*
 * Checks which ways of setting a field's text reach its listeners, and that the label follows the
 * text. The first test works on a bare field without a label; the second builds field and label
 * from a template.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class InputFieldTest : public testing::EngineTest {};

TEST_F(InputFieldTest, ListenersHearEachChangeButNotTheSameTextOrASilentSet) {
    InputField* field = SceneObject::Create("Count")->AddComponent<InputField>();
    std::vector<std::string> heard;
    field->onValueChanged().Add([&](std::string text) {
        heard.push_back(text);
        // A listener that corrects the text is told once more, and only of its change.
        if (text == "40") field->SetText("23");
    });
    field->SetText("4");
    field->SetText("4");
    field->SetText("40");
    field->SetTextWithoutNotify("7");
    // The second "4" changes nothing and "7" is set silently. "40" makes the listener set "23"
    // from inside its own call, so "23" is heard before that outer `SetText` returns.
    EXPECT_EQ(heard, (std::vector<std::string>{"4", "40", "23"}));
    EXPECT_EQ(field->text(), "7");
}

TEST_F(InputFieldTest, TemplatesShowTheirTextInTheLabel) {
    auto t = Template::FromJson("Box", R"({"name": "Box", "children": [
        {"name": "Input", "components": [{"type": "InputField", "text": "1", "textComponent": "Input/Label"}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* field = root->transform()->Find("Input")->gameObject()->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->textComponent(), nullptr);
    // The template gives the label no text of its own, so the "1" can only have come from the
    // field.
    EXPECT_EQ(field->textComponent()->text(), "1");
    field->SetText("12");
    EXPECT_EQ(field->textComponent()->text(), "12");
}

}  // namespace
}  // namespace engine
