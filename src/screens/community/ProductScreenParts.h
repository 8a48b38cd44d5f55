#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

/// What the production buildings' screens show alike.
namespace ProductScreenParts {

/// Tells the community scene that a building screen opened (true) or was left (false).
void BroadcastBuildUI(bool open);
/// "+" output "/" per step, as the level texts show it.
std::string PerStep(int value);

/// The output per step and the capacity of this level and of the next; the next
/// level's texts are hidden at the top level. Values without buffs.
struct LevelTexts {
    engine::Ref<engine::Text> text_Num1;
    engine::Ref<engine::Text> text_Num1Add;
    engine::Ref<engine::Text> text_Num2;
    engine::Ref<engine::Text> text_Num2Add;

    template <class Row>
    void Show(const Row* cur, const Row* next) {
        if (cur) {
            Set(text_Num1, PerStep(cur->ProductValue));
            Set(text_Num2, Formula::FormatNumber(cur->MaxContent));
        }
        ExComParts::Show(text_Num1Add, next != nullptr);
        ExComParts::Show(text_Num2Add, next != nullptr);
        if (!next) return;
        Set(text_Num1Add, PerStep(next->ProductValue));
        Set(text_Num2Add, Formula::FormatNumber(next->MaxContent));
    }

private:
    static void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    }
};

}  // namespace ProductScreenParts
