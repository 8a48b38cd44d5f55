#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"

/// One area of the turntable's wheel: its reward at the current level, doubled (with
/// the double mark) while the area is doubled today. The host owns it.
class ExComTurntableArea {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/Turntable/ExCom_TurntableArea";

    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Double;
    /// The area shown; -1 when none.
    int id = -1;

    explicit ExComTurntableArea(engine::UiRect* root);
    static std::unique_ptr<ExComTurntableArea> CreateInstance();

    void SetExCom(int areaId);
    void CloseExCom();
};
