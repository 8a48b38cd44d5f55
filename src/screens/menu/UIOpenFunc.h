#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

struct FuncOpenConfig;

/// Announces a feature that has just opened: its icon and name, and on the return button
/// a flight of the icon to the feature's button on its menu screen. The feature opens just
/// before the flight ends; then the pop-up closes and runs the end action the unlock
/// manager holds. A row whose target cannot be found still opens the feature, closes and
/// runs the end action, so the home page's chain never stalls on it.
class UIOpenFunc : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/OpenFunc/Canvas_OpenFunc";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_MoveRoot;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Name;
    int _ID = 0;
    const FuncOpenConfig* openConfig = nullptr;
    engine::Vector3 oldPos;

    void FindMember() override;
    void OnAwake() override;
    /// Argument 0: the feature id (int).
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickExit();

private:
    void SetUIType();
    /// The node the icon flies to, the menu screen opened first when it is not showing; null
    /// when the row names none.
    engine::Transform* FindTarget();
    /// Closes at once and runs the manager's end action once.
    void Finish();
};
