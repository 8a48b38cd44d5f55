#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The info panel of a role's extra passive skills on the advanced role screen: the
/// skill at its first level, placed at the tapped icon and mirrored to open toward the
/// middle of the screen.
class ExComExtraPassiveInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_ExtraPassiveInfo";

    /// Which side the panel now opens on; the template opens to the left.
    bool isLeft = true;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::UiRect> bg;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Text> text_CDDes;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_NameIcon;

    explicit ExComExtraPassiveInfo(engine::UiRect* trans);
    ExComExtraPassiveInfo(const ExComExtraPassiveInfo&) = delete;
    ExComExtraPassiveInfo& operator=(const ExComExtraPassiveInfo&) = delete;
    ~ExComExtraPassiveInfo();
    static std::unique_ptr<ExComExtraPassiveInfo> CreateInstance();
    void OnInite() {}

    /// Fills the panel for the skill and shows it at `worldPosition`.
    void SetExCom(int roleId, int passiveId, engine::Vector3 worldPosition);
    void CloseExCom() {}
    void Hide();
};
