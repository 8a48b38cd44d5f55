#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Introduces an enemy kind met for the first time: its name, description, attributes and
/// figure over the paused battle, which resumes whenever the pop-up closes. Opened by the
/// battle's characters with [soldier id]. Main thread only.
class UIUnlockEnemy : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_UnlockEnemy";
    static constexpr const char* TitleSprite = "xindiren";
    /// Appended to the soldier's `Prefab`: the pop-up's own figure, else the plain one.
    static constexpr const char* FigureSuffix = "ui_change";
    static constexpr const char* FallbackFigureSuffix = "ui";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Text> text_AttrDes;
    /// Where the figure stands.
    engine::Ref<engine::Transform> recTrans_Model;
    /// The figure shown, or none.
    engine::Ref<engine::SceneObject> figure;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickReturn();

private:
    void ReleaseFigure();
};
