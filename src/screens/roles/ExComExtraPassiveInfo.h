#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "screens/roles/PassiveInfoPanel.h"

/// The info panel of a role's extra passive skills on the advanced role screen: the
/// skill at its first level, placed at the tapped icon and mirrored to open toward the
/// middle of the screen.
class ExComExtraPassiveInfo : public PassiveInfoPanel {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_ExtraPassiveInfo";

    /// Which side the panel now opens on; the template opens to the left.
    bool isLeft = true;

    using PassiveInfoPanel::PassiveInfoPanel;
    static std::unique_ptr<ExComExtraPassiveInfo> CreateInstance();
    void OnInite() {}

    /// Fills the panel for the skill and shows it at `worldPosition`.
    void SetExCom(int roleId, int passiveId, engine::Vector3 worldPosition);
    void CloseExCom() {}
};
