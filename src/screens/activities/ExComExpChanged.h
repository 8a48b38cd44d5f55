#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The level gain of the pass level bar's level-up effect: "+" and the levels gained.
class ExComExpChanged {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_ExpChanged";

    explicit ExComExpChanged(engine::UiRect* root);
    /// A new widget over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComExpChanged> CreateInstance();

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Num;

    void OnInite() {}
    /// Shows "+num" and replays the widget's "Show0" tweens.
    void SetExCom(int num);
    void CloseExCom() {}
};
