#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/progression/DropBlock.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/community/ExComPreWarBuff.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The pre-battle buff choice of a main-level battle: up to three owned wish-tree buffs,
/// the first chosen unless another is switched on. It holds the battle paused while open;
/// taking or returning adds the chosen buff, and the opener's action (argument 0) runs
/// once the screen has closed.
class UIWarBuffBattle : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/WishTree/Canvas_WarBuffBattle";
    static constexpr int Widgets = 3;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::function<void()> closeAction;
    std::vector<DropBlock> offered;
    DropBlock selected;
    std::unique_ptr<ExObjComBtn01> exObj_Get;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExComPreWarBuff>, Widgets> exCom_PreWarBuffs;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickTake();

private:
    void Select(const DropBlock& block) { selected = block; }
};
