#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/community/BuildLevelupSection.h"
#include "screens/community/PopUpType.h"
#include "screens/community/ProductScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIManager.h"

/// The screen of a building that sells battle buffs level by level for coins: its
/// level-up section and the list of what it sells, one cell per item. `T` names
/// - `Path`, `Cell` (the list's cell) and `Content` (the node holding the
///   section, "List" and "Button_Return");
/// - `RebuildEveryShow`: the list is rebuilt on every show, else only on the first
///   (its cells keep themselves current) and after a press that raised the building;
/// - `Count()`: the list's length.
/// `Manager` is the building's manager.
template <class T, class Manager>
class UIBuildShop : public NuvoFramework::HotFix::BaseUI {
public:
    static int RegistSystem(const std::string& className) {
        UIManager::Instance().RegistFunctionCallFun(T::Path, className);
        return 1;
    }

    std::optional<BuildLevelupSection<Manager>> levelupSection;
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Button> button_Return;
    bool isFirstShow = true;

    void FindMember() override {
        SetPopUpType(*this, UIFlag::Normal);
        engine::UiRect* content = ExComParts::ChildRect(RootAniTrans(), T::Content);
        if (content) levelupSection.emplace(content);
        loop_List = ExComParts::Child<RondixVerticalRect>(content, "List");
        button_Return = ExComParts::Child<engine::Button>(content, "Button_Return");
    }
    void OnAwake() override {
        if (button_Return) button_Return->onClick().AddListener(this, &UIBuildShop::OnClickReturn);
        if (loop_List && loop_List->templateSource)
            loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<typename T::Cell>(); };
        if (levelupSection && levelupSection->moneyBtn && levelupSection->moneyBtn->button_self)
            levelupSection->moneyBtn->button_self->onClick().AddListener(this, &UIBuildShop::OnClickToLevelup);
    }
    void OnShow(const NuvoFramework::UI::Base::ShowArgs&) override {
        Refresh(isFirstShow || T::RebuildEveryShow);
        isFirstShow = false;
        ProductScreenParts::BroadcastBuildUI(true);
    }
    void OnClose() override { ProductScreenParts::BroadcastBuildUI(false); }

    void Refresh(bool rebuild) {
        if (levelupSection) levelupSection->RefreshSection();
        if (!rebuild || !loop_List) return;
        loop_List->ClearCells();
        loop_List->totalCount = T::Count();
        loop_List->RefillCells(0);
    }
    void OnClickToLevelup() {
        if (levelupSection) levelupSection->OnClickToLevelup([this](bool leveled) { Refresh(leveled); });
    }
    void OnClickReturn() {
        ProductScreenParts::BroadcastBuildUI(false);
        UIManager::Instance().Close(T::Path);
    }
};
