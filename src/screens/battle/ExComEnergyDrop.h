#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

/// A battle pick-up behind one button that holds an id and its owner's action; the button
/// carries no action of its own.
class ExComEnergyDrop {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_EnergyDrop";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_Energy;
    /// -1 when none.
    int id = -1;
    /// Kept for the owner; the widget never runs it.
    std::function<void()> callBack;

    explicit ExComEnergyDrop(engine::UiRect* root);
    /// A new widget over an unparented instance of the template; null when it is missing.
    static std::unique_ptr<ExComEnergyDrop> CreateInstance();

    void SetExCom(int aID, std::function<void()> aCallBack);
    void CloseExCom();
};
