/*
 * Lists the side modes and leads from a tapped row to that mode's own screen. On each showing the
 * mode IDs are copied and the list is refilled; every cell then calls back into the screen to be
 * filled by its index. Showing the hub closes the top bar and leaving through OnClickExit opens it
 * again, so each way out has to pass through that method.
 */
#include "screens/menu/UIInstance.h"

#include "config/FuncOpenConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/InstanceManager.h"
#include "framework/Formula.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/PopUpType.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIMessageBox.h"

using namespace NuvoFramework::UI::Base;

void UIInstance::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
}

void UIInstance::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    loop_List = EngineHelper::GetTheChildNodeComponetScripts<RondixVerticalRect>(root, "Image_BG/List");
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Image_BG/Button_Return");
}

void UIInstance::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIInstance::OnClickExit);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementInstance>();
            // The cell holds a plain pointer to this screen through the capture, so it must not be
            // refreshed after the screen is gone.
            cell->onRefresh = [this](int index, ElementInstance& c) { OnItemRefresh(index, c); };
            return cell;
        };
}

void UIInstance::OnShow(const ShowArgs&) {
    // Copied before the refill, because OnItemRefresh looks up its index in this copy.
    instanceIDArr = InstanceManager::Instance().InstanceIDArr;
    if (loop_List) {
        loop_List->ClearCells();
        loop_List->totalCount = static_cast<int>(instanceIDArr.size());
        loop_List->RefillCells(0);
    }
    UIManager::Instance().Close(UIHud::Path);
}

void UIInstance::OnClose() {
    if (loop_List) loop_List->ClearCells();
}

void UIInstance::OnClickExit() {
    UIManager::Instance().Close(Path);
    UIHud::OpenScreen(UIHud::Path);
}

// Fills one cell for the mode at this index, and an index outside the list changes nothing. Cells
// can be bound again to another mode, so visibility is set both ways and old listeners are
// removed.
void UIInstance::OnItemRefresh(int index, ElementInstance& cell) {
    if (index < 0 || index >= static_cast<int>(instanceIDArr.size())) return;
    const int id = instanceIDArr[static_cast<std::size_t>(index)];
    const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
    // For mode 144 the sprite is "LoadImage/Instance/xwfb_bar144".
    if (cell.image_self) cell.image_self->SetSprite(SpriteAtlasHelper::Instance().GetSprite(BannerSprite + std::to_string(id)));
    if (cell.text_Name && row) cell.text_Name->SetText(Formula::GetLanguage(row->Name));
    InstanceManager& instances = InstanceManager::Instance();
    const OpenFuncManager& unlocks = OpenFuncManager::Instance();
    const bool open = unlocks.IsFuncOpen(id);
    bool red = false;
    if (open) {
        const InstanceManager::RedTest* test = instances.RedRefreshFuncDic.TryGet(id);
        // The dot needs a registered test that is not empty and returns true. For a locked mode
        // the test is not run and the dot stays off.
        red = test && *test && (*test)();
    } else if (cell.text_Unlock) {
        cell.text_Unlock->SetText(unlocks.OpenFuncUnlockDes(id));
    }
    if (cell.recTrans_Locked) cell.recTrans_Locked->gameObject()->SetActive(!open);
    if (cell.recTrans_red) cell.recTrans_red->gameObject()->SetActive(red);
    if (cell.button_self) {
        cell.button_self->SetInteractable(open);
        // Without this, a cell filled twice would run its entry twice or open the mode it showed
        // before.
        cell.button_self->onClick().RemoveAllListeners();
        // The ID is captured by value and the entry is looked up at the time of the tap. The hub
        // closes first, so the mode's screen opens after the top bar has been asked back. A mode
        // without an entry just closes the hub.
        cell.button_self->onClick().AddListener([this, id] {
            OnClickExit();
            if (const InstanceManager::Entry* entry = InstanceManager::Instance().ShowPanelDic.TryGet(id); entry && *entry)
                (*entry)();
        });
    }
    // The object's name is the mode ID, which lets a row be found by name.
    if (cell.recTrans) cell.recTrans->gameObject()->SetName(std::to_string(id));
    if (cell.button_Info) {
        cell.button_Info->onClick().RemoveAllListeners();
        cell.button_Info->onClick().AddListener([index] {
            UIMessageBox::UIMessageBoxParameter parameter;
            // The text follows the row's position and not its mode ID: row 1 gives 530132 + 1 =
            // 530133. Reordering the modes therefore means reordering these texts.
            parameter.contentLangId = FirstInfoText + index;
            parameter.cancelLangId = -1;
            UIHud::OpenScreen(UIMessageBox::Path, {parameter});
        });
    }
}
