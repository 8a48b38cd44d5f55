#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComParts.h"

/// A single buff row as a widget: the description and the held mark of one card buff.
class ExComMonthlyCardComBuff {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_MonthlyCardComBuff";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::UiRect> image_Held;
    /// The `CommonBuffConfig` id shown; -1 while unbound.
    int buffId = -1;
    std::function<void()> callBack;

    explicit ExComMonthlyCardComBuff(engine::UiRect* root);
    static std::unique_ptr<ExComMonthlyCardComBuff> CreateInstance() { return ExComParts::Create<ExComMonthlyCardComBuff>(); }

    void SetExCom(int id, std::function<void()> cb);
    void CloseExCom();
};
