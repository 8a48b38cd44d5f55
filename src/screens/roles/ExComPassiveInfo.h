#pragma once
#include <functional>
#include <memory>

#include "screens/roles/PassiveInfoPanel.h"

/// The info panel that the six passive-skill slots of a role screen share: the tapped
/// skill's name, level, cool-down and description at the role's learned level.
class ExComPassiveInfo : public PassiveInfoPanel {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_PassiveInfo";
    static constexpr int LevelText = 106;

    int _roleid = -1;
    /// Kept for the owner; the panel never calls it.
    std::function<void()> _callBack;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_LC_500264;

    explicit ExComPassiveInfo(engine::UiRect* trans);
    static std::unique_ptr<ExComPassiveInfo> CreateInstance();
    void OnInite() {}

    /// Fills the panel for the role's skill and shows it.
    void SetExCom(int roleId, int passiveId, std::function<void()> callBack = nullptr);
    void CloseExCom();
};
