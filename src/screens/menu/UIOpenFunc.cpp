/*
 * Announces a newly opened feature and, on the return button, flies its icon to the feature's
 * button on another screen. OnShow resets the pop-up and loads the row; OnClickExit finds the
 * target, starts two tweens and leaves the rest to their completion handlers. The shorter tween
 * unlocks the feature, the longer one closes the pop-up and runs the stored end action. When no
 * flight is possible the same steps run at once.
 */
#include "screens/menu/UIOpenFunc.h"

#include <utility>

#include "config/FuncOpenConfig.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "engine/anim/Tweens.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/PopUpType.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIOpenFunc::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
}

void UIOpenFunc::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Button_Return");
    if (engine::Transform* move = EngineHelper::FindTheChildNode(root, "Image/_MoveRoot"))
        recTrans_MoveRoot = engine::UiRect::Ensure(move->gameObject());
    image_Icon = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image/_MoveRoot/Image_Icon");
    text_Name = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Image/_MoveRoot/Text_Name");
}

void UIOpenFunc::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIOpenFunc::OnClickExit);
}

void UIOpenFunc::OnShow(const ShowArgs& args) {
    UIManager::Instance().Close(UIHud::Path);
    // Without the argument the id becomes 0 and no row is loaded. The button still works, and
    // pressing it takes the branch without a flight.
    const int* id = RequiredShowArg<int>(args, 0, "UIOpenFunc", "a feature id");
    _ID = id ? *id : 0;
    if (recTrans_MoveRoot) recTrans_MoveRoot->SetAnchorPosition({0, 0});
    // The last exit switched the button off, so a reused pop-up needs it switched on again.
    if (button_Return) button_Return->SetInteractable(true);
    OpenFuncManager::Instance().ShowAniPaneID = -1;
    openConfig = id ? FuncOpenConfig::GetConfigByID(_ID) : nullptr;
    if (!openConfig) return;
    if (image_Icon) {
        SpriteAtlasHelper& atlases = SpriteAtlasHelper::Instance();
        engine::Sprite* sprite = atlases.GetSprite(openConfig->UnlockIcon);
        // A missing picture can come back as the atlas default and not as null, so both count as
        // not found.
        if (!sprite || sprite == atlases.Default.get()) {
            const std::string& icon = openConfig->UnlockIcon;
            // Keeps the part after the last slash: "Icon/FuncOpen_Shop" gives "FuncOpen_Shop".
            // Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole string is
            // used.
            IconSprites::SetByLang(image_Icon.get(), icon.substr(icon.rfind('/') + 1));
        } else {
            image_Icon->SetOverrideSprite(sprite);
            image_Icon->SetNativeSize();
        }
        const float scale = openConfig->OrIconScale;
        image_Icon->transform()->SetLocalScale({scale, scale, scale});
    }
    if (text_Name) text_Name->SetText(Formula::GetLanguage(openConfig->Name));
}

void UIOpenFunc::OnClose() { UIHud::OpenScreen(UIHud::Path); }

void UIOpenFunc::OnClickExit() {
    // One flight per showing: a second press would start a second pair of tweens.
    if (button_Return) button_Return->SetInteractable(false);
    // Held by value, so the unlock handler needs neither this screen nor its current id.
    const int id = _ID;
    engine::Transform* target = FindTarget();
    // Unlocks and finishes immediately, so a row that cannot be animated does not hold up the
    // caller's end action.
    if (!target || !recTrans_MoveRoot || !image_Icon || !openConfig) {
        Log::Error("OpenConfig路径错误" + std::to_string(id), LogColor::red);
        OpenFuncManager::Instance().UnlockFuncID(id);
        Finish();
        return;
    }
    oldPos = recTrans_MoveRoot->position();
    const float fly = CommonData::Current().UnlockFuncFlyTime;
    const float to = openConfig->ToIconScale;
    // With a fly time of 1 s this ends at 0.98 s, so the feature is already open when the icon
    // lands and the pop-up closes.
    engine::Tweens::Scale(image_Icon->transform(), {to, to, to}, fly * 0.98f)->OnComplete([id] {
        OpenFuncManager::Instance().UnlockFuncID(id);
    });
    engine::Tweens::Move(recTrans_MoveRoot.get(), target->position(), fly)->OnComplete([this] {
        // Puts the moved root back where it started before the pop-up closes.
        if (recTrans_MoveRoot) recTrans_MoveRoot->SetPosition(oldPos);
        Finish();
    });
}

// Opening the menu screen is a side effect that happens even if the row then turns out to name no
// button.
engine::Transform* UIOpenFunc::FindTarget() {
    if (!openConfig || openConfig->MenueName.empty()) return nullptr;
    UIManager& ui = UIManager::Instance();
    IBaseUI* menu = ui.GetUIByName(openConfig->MenueName);
    if (!menu || !menu->IsShowing()) menu = ui.ShowFromRow(openConfig->MenueName, "UIOpenFunc");
    if (!menu || openConfig->ToBtn.empty()) return nullptr;
    engine::Transform* root = menu->RootAniTrans();
    return root ? EngineHelper::FindTheChildNode(root, openConfig->ToBtn) : nullptr;
}

// Closes first, so an end action that shows this pop-up again is not closed straight away by this
// call.
void UIOpenFunc::Finish() {
    UIManager::Instance().Close(Path, false, false, true);
    // Taken, so an end action runs once and never for a later announcement.
    if (auto end = std::exchange(OpenFuncManager::Instance().OpenFuncEndCallBack, nullptr)) end();
}
