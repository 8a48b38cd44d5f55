/*
 * Presents one enemy kind while the battle stands still. The soldier id passed to OnShow selects a
 * table row, which supplies the texts and the figure's prefab; without a row the pop-up still
 * opens, but blank. The pop-up owns the figure it loaded, and releases it at the next show or at
 * close, whichever comes first.
 */
#include "screens/battle/UIUnlockEnemy.h"

#include "battle/SGameManager.h"
#include "config/SoldierConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIUnlockEnemy::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    // Over every other layer, the battle's own pop-ups included.
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Title");
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
    text_AttrDes = ExComParts::Child<engine::Text>(root, "Text_AttrDes");
    recTrans_Model = ExComParts::ChildRect(root, "_Model");
    // The title image is not checked here, and OnShow skips it when absent.
    if (!button_Return || !text_Name || !text_Des || !text_AttrDes || !recTrans_Model)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIUnlockEnemy::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIUnlockEnemy::OnClickReturn);
}

void UIUnlockEnemy::OnShow(const ShowArgs& args) {
    // Showing the pop-up again while it is open need not pass through OnClose, so the earlier
    // figure is dropped here; otherwise two would stand in the same place.
    ReleaseFigure();
    SGameManager::Instance().PuseGame(true);
    // The pointer form of any_cast gives null on a type mismatch and does not throw. The argument
    // must be exactly an int, so an enum value has to be cast by the caller.
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    const SoldierConfig* row = id ? Formula::GetConfig(SoldierConfig::ConfigDic(), *id) : nullptr;
    if (text_Des) text_Des->SetText(row ? Formula::GetLanguage(row->Des) : std::string());
    if (text_AttrDes) text_AttrDes->SetText(row ? Formula::GetLanguage(row->AttrDes) : std::string());
    if (text_Name) text_Name->SetText(row ? Formula::GetLanguage(row->Name) : std::string());
    if (row) {
        RsLoadManager& loader = RsLoadManager::Instance();
        engine::SceneObject* made = loader.Get(row->Prefab + FigureSuffix);
        // For the prefab "Battle/Other" this tries "Battle/Otherui_change" first and then
        // "Battle/Otherui".
        if (!made) made = loader.Get(row->Prefab + FallbackFigureSuffix);
        if (made) {
            figure = made;
            engine::Transform* t = made->transform();
            t->SetParent(recTrans_Model.get(), false);
            // Clears the figure's own offset, scale and turn, so the model node alone decides how
            // it stands.
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalScale({1, 1, 1});
            t->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    if (image_Title) IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UIUnlockEnemy::OnClose() {
    // Covers closes that do not come from the return button, such as CloseAll.
    SGameManager::Instance().PuseGame(false);
    ReleaseFigure();
}

void UIUnlockEnemy::OnClickReturn() {
    // Resumes at the click, without waiting for the close to finish.
    SGameManager::Instance().PuseGame(false);
    UIManager::Instance().Close(AssetsName(), false, true);
}

void UIUnlockEnemy::ReleaseFigure() {
    // Clearing the reference lets this run again without destroying the same figure twice.
    if (figure) RsLoadManagerSystem::Destroy(figure->transform());
    figure = nullptr;
}
