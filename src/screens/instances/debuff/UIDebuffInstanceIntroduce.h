#pragma once
#include <string>

#include "screens/instances/debuff/DebuffBuffListScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The debuff instance's introduction: every debuff the mode can draw, in table order,
/// also those the community level does not allow yet. Opened by the hub without arguments.
class UIDebuffInstanceIntroduce : public DebuffBuffListScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceIntroduce";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

protected:
    UIFlag ListFlag() const override { return UIFlag::Normal; }
};
