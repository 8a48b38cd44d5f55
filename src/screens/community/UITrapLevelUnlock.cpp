/*
 * Fills the trap pop-up from the trap id it is opened with and closes it on the return button. The
 * button is locked by the click and unlocked by the next showing, so OnShow and OnClickReturn have
 * to be changed together.
 */
#include "screens/community/UITrapLevelUnlock.h"

#include "config/TrapConfig.h"
#include "data/items/IconSprites.h"
#include "framework/Formula.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

void UITrapLevelUnlock::FindMember() {
    SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    image_unlockTitle = Child<engine::Image>(root, "Image_unlockTitle");
    recTrans_trap = ExComParts::ChildRect(root, "_trap");
    image_Icon = Child<engine::Image>(root, "_trap/Image_Icon");
    text_trapName = Child<engine::Text>(root, "Image_content/Text_trapName");
    image_NameGrade = Child<engine::Image>(root, "Image_content/Text_trapName/Image_NameGrade");
    text_Grade = Child<engine::Text>(root, "Image_content/Text_trapName/Image_NameGrade/Text_Grade");
    text_trapContent = Child<engine::Text>(root, "Image_content/Text_trapContent");
    recTrans_Tip = ExComParts::ChildRect(root, "LC_500189");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UITrapLevelUnlock::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UITrapLevelUnlock::OnClickReturn);
}

void UITrapLevelUnlock::OnShow(const ShowArgs& args) {
    const int* trap = ShowArg<int>(args, 0);
    if (!trap) {
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    // The last click left the button disabled; without this a reused screen could not be closed
    // again.
    if (button_Return) button_Return->SetInteractable(true);
    trapID = *trap;
    config = TrapConfig::GetConfigByID(trapID);
    // An id without a row keeps the pop-up open with whatever it displayed before, and the button,
    // enabled above, still closes it.
    if (!config) return;
    if (image_Icon) image_Icon->SetSprite(IconSprites::Get(config->Icon));
    if (text_trapName) text_trapName->SetText(Formula::GetLanguage(config->Name));
    if (text_trapContent) text_trapContent->SetText(Formula::FormatLanguage(config->Des));
    // The quality completes the sprite name: quality 3 gives "LoadImage/Hero_pingjie03".
    if (image_NameGrade) image_NameGrade->SetSprite(IconSprites::Get(GradePrefix + std::to_string(config->Quality)));
    if (text_Grade) text_Grade->SetText(Formula::GetLanguage(config->GradeDesc));
    if (image_unlockTitle) IconSprites::SetByLang(image_unlockTitle.get(), TitlePicture);
}

void UITrapLevelUnlock::OnClickReturn() {
    // Locked before closing starts, so a second press can't ask for another close while this one
    // is still running.
    if (button_Return) button_Return->SetInteractable(false);
    UIManager::Instance().Close(Path);
}
