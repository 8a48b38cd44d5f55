#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The debuff tooltip of the debuff hub: a buff's icon, name and description, hung from a
/// top corner at the icon tapped. The hub owns it; main thread only.
class ExComBuffInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/ExCom_BuffInfo";

    /// The buff shown; -1 when closed.
    int _id = -1;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> icon_Arrow;

    explicit ExComBuffInfo(engine::UiRect* root);
    ExComBuffInfo(const ExComBuffInfo&) = delete;
    ExComBuffInfo& operator=(const ExComBuffInfo&) = delete;
    ~ExComBuffInfo();
    /// A new tooltip over a fresh instance of its template; null when it is missing.
    static std::unique_ptr<ExComBuffInfo> CreateInstance();

    /// Fills the tooltip for `buffId` and shows it at the world point (x, y): hung from
    /// its top-left corner (opening right) when `isLeft`, else from its top-right corner.
    void SetExCom(int buffId, float x, float y, bool isLeft);
    void CloseExCom();
};
