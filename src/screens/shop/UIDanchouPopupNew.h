#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/MsgManager.h"
#include "screens/shop/ExComChoukaFragNew.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The result of a single recruit draw. Shown with: [0] `int` item, [1] `int` count,
/// [2] `bool` a new role, whose introduction closes this screen as well when left.
class UIDanchouPopupNew : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/RecruitNew/Canvas_DanchouPopupNew";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComChoukaFragNew> exCom_Card;
    AnimationManager::Anims anims;

    ~UIDanchouPopupNew() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Leave(MsgArgs* args = nullptr);

private:
    MsgManager::Handler closeHandler = MsgManager::MsgDelegate::Bind(this, &UIDanchouPopupNew::Leave);
};
