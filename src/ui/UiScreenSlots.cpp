#include "ui/UiScreenSlots.h"

#include "data/PlayerDataSeam.h"
#include "ui/BaseUIAdapter.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIChooseItemPopup.h"
#include "ui/UIClickMask.h"
#include "ui/UIHud.h"
#include "ui/UIMessageBox.h"
#include "ui/UINetLoading.h"

void UiScreenSlots::Regist() {
    UIClassRegistry::Add<UIClickMask>("", "UIClickMask");
    UIClassRegistry::Add<UINetLoading>("", "UINetLoading");
    UIClassRegistry::Add<UIMessageBox>("", "UIMessageBox");
    UIClassRegistry::Add<UIHud>("", "UIHud");
    UIClassRegistry::Add<UIChooseItemPopup>("", "UIChooseItemPopup");
    BaseUIAdapter::Regist();
    PlayerDataSeam::SetSpriteSource([](const std::string& name) { return SpriteAtlasHelper::Instance().GetSprite(name); });
}
