#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/instances/expedition/ElementExpeditionInstanceDoctorRole.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The warning before an expedition battle that some seated roles lack the stamina it
/// costs: lists them and lets the player fight without them (while someone can) or go
/// and change the line-up. Shown with [0] the short roles' ids (`std::vector<int>`) and
/// [1] the answer (`std::function<void(bool)>`, true to fight), called once. Main
/// thread only.
class UIExpeditionInstanceWarning : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceWarning";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::vector<int> m_roleIds;
    std::function<void(bool)> m_callBack;

    engine::Ref<engine::Text> text_LC_511078;
    engine::Ref<engine::Text> text_LC_511079;
    engine::Ref<RondixVerticalRect> loop_RoleList;
    std::unique_ptr<ExObjComBtn01> exObj_Get;
    engine::Ref<engine::Button> button_Start;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnRefreshRole(int index, ElementExpeditionInstanceDoctorRole& cell);

private:
    /// Answers the map with `go` and closes.
    void Answer(bool go);
};
