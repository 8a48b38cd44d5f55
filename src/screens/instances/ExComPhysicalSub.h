#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

/// The stamina cost that flies up over the expedition map when the line-up sets off into
/// a battle. A plain wrapper of a widget instance; its object belongs to the scene.
class ExComPhysicalSub {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ExpeditionInstance/ExCom_PhysicalSub";

    explicit ExComPhysicalSub(engine::UiRect* root);

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Num;

    /// A new widget from the resource loader; null (logged) when its template is missing.
    static std::unique_ptr<ExComPhysicalSub> CreateInstance();
    /// The widget has no listeners and nothing to reset.
    void OnInite() {}
    void CloseExCom() {}
    /// Shows the cost negated ("-5"; 0 stays "0") and restarts the "Show0" tweens.
    void SetExCom(int num);
};
