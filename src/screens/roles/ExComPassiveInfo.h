#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// The info panel that the six passive-skill slots of a role screen share: the tapped
/// skill's name, level, cool-down and description at the role's learned level.
class ExComPassiveInfo {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_PassiveInfo";
    static constexpr int LevelText = 106;

    int _roleid = -1;
    /// Kept for the owner; the panel never calls it.
    std::function<void()> _callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Close;
    engine::Ref<engine::UiRect> bg;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Text> text_CDDes;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::UiRect> recTrans_NameIcon;
    engine::Ref<engine::Text> text_LC_500264;

    explicit ExComPassiveInfo(engine::UiRect* trans);
    ExComPassiveInfo(const ExComPassiveInfo&) = delete;
    ExComPassiveInfo& operator=(const ExComPassiveInfo&) = delete;
    /// Unhooks the close button, which may outlive the wrapper.
    ~ExComPassiveInfo();
    static std::unique_ptr<ExComPassiveInfo> CreateInstance();
    void OnInite() {}

    /// Fills the panel for the role's skill and shows it.
    void SetExCom(int roleId, int passiveId, std::function<void()> callBack = nullptr);
    void CloseExCom();
    void Hide();
};
